#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/input/controls.h"

/// The devices as they stand in this frame. A press and release within one frame shows as both, and not as held.
/// Everything is released when the game loses focus or the device is unplugged.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

// The gamepad that was used last. Without one, all is at rest.
bool IsHeld(PadButton button);
bool WasPressed(PadButton button);
float Axis(PadAxis axis);
/// With the dead zone taken out, and no longer than 1.
Vec2 LeftStick();
Vec2 RightStick();

/// An axis of assets/InputAxes.json, such as "Horizontal" or "Mouse X". Keys ease it in and out. Throws on a wrong
/// name.
float Axis(std::string_view name);
/// The same without easing.
float AxisRaw(std::string_view name);
/// A `FatalError` that names assets/InputAxes.json unless it has each of these axes: for the start, so that a renamed
/// axis is not found missing at every frame of play.
void RequireAxes(std::initializer_list<std::string_view> names);

/// Where gravity pulls, in g, with x to the screen's right and y to its top: lowering the right edge makes x positive.
/// Zero without an accelerometer.
Vec3 Tilt();

/// Whether on-screen controls should show: the host has asked for them, or a finger has touched the screen.
bool TouchInUse();
void SetTouchInUse(bool inUse);

}  // namespace Input

/// Buttons and axes that on-screen widgets write and game code reads. Any name will do; an unwritten one is at rest.
namespace VirtualInput {

void SetButton(std::string_view name, bool held);
bool IsHeld(std::string_view name);
/// True for the rest of the frame in which it went down, even if it is up again.
bool WasPressed(std::string_view name);

void SetAxis(std::string_view name, float value);
float Axis(std::string_view name);

}  // namespace VirtualInput
