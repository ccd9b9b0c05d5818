#pragma once

#include "engine/input/pointer.h"

/// How the device events reach `Pointers`.
namespace PointerFeed {

/// Forgets the last frame's events and the fingers that were lifted in it.
void BeginFrame();

void MoveMouse(Vec2 position);
void SetMouseButton(bool down, Vec2 position);
void MouseLeftWindow();
void TurnWheel(float notches);
/// `touch` is the system's own number for that finger. Moves and lifts of one that is not down are ignored.
void Finger(int64_t touch, PointerPhase phase, Vec2 position);
void CancelAll();

bool AnyFingerDown();

}  // namespace PointerFeed
