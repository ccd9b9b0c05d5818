#pragma once

#include <span>

#include "engine/core/math.h"

// Positions are in the screen's pixels, from its bottom left corner, y up.

/// The mouse, or a finger. A finger takes the lowest number from 0 that is free when it lands.
using PointerId = int;
inline constexpr PointerId kMousePointer = -1;

enum class PointerPhase {
    Down,
    Move,  ///< The mouse also moves while its button is up.
    Up,
    Cancel,  ///< In place of `Up` when focus is lost: a release that must not count as a click.
};

struct PointerEvent {
    PointerId id = kMousePointer;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;
    Vec2 delta;  ///< Since this pointer's last event.
};

struct Pointer {
    PointerId id = kMousePointer;
    Vec2 position;
    Vec2 drag;            ///< How far it moved in this frame while it was down.
    bool isDown = false;  ///< For the mouse, its left button.
    bool isClaimed = false;
};

namespace Pointers {

/// What happened since the last frame, in order.
std::span<const PointerEvent> Events();
/// The mouse first, then each finger that is down or was lifted in this frame.
std::span<const Pointer> All();
/// It lies outside the screen until it first moves, and after it has left the window.
const Pointer& Mouse();
/// Notches turned in this frame, positive away from the player.
float Wheel();

/// For the UI: this press belongs to a widget, until the end of the frame in which it is released.
void Claim(PointerId id);
/// For the UI: this frame's turn of the wheel belongs to a widget.
void ClaimWheel();

// What the UI has left for the cameras. Read these after the UI's events, as any component hook does.

/// Whether an unclaimed pointer is down.
bool IsWorldHeld();
/// This frame's drag of the unclaimed pointer; zero while two of them pinch.
Vec2 WorldDrag();
/// How many pixels two unclaimed fingers moved apart in this frame.
float WorldPinch();
float WorldWheel();

}  // namespace Pointers
