#pragma once

#include "engine/input/controls.h"
#include "engine/input/device.h"

/// The kinds of device that bindings can name, and their controls.
namespace Layouts {

/// "w", "1", "space", "upArrow", "leftShift" and so on; "shift" and "ctrl" stand for either of the two keys.
const DeviceLayout& Keyboard();
/// "leftButton", "middleButton", "rightButton", "delta" in pixels with y up, and "scroll".
const DeviceLayout& Mouse();
const DeviceLayout& Touchscreen();
const DeviceLayout& Gamepad();
/// "stick", "hat", "trigger", and "button2" to "button32".
const DeviceLayout& Joystick();
/// A joystick whose "stick/x" is the wheel. Pressing a pedal takes "stick/y" (throttle) from 0 to 1, "z" (brake) from 0
/// to -1, and "rz" (clutch) from 1 to -1.
const DeviceLayout& RacingWheel();
/// No VR runtime feeds these: add such a device and report its controls.
const DeviceLayout& LeftHandController();
const DeviceLayout& RightHandController();

/// What one notch of the mouse wheel adds to "scroll".
inline constexpr float kScrollPerNotch = 120;

// Where the keyboard and the gamepad keep their controls.
constexpr size_t ControlOf(Key key) { return static_cast<size_t>(key); }
constexpr size_t ControlOf(PadButton button) { return static_cast<size_t>(button); }
constexpr size_t ControlOf(PadAxis axis) { return ControlOf(PadButton::DpadRight) + 1 + static_cast<size_t>(axis); }
inline constexpr size_t kKeyCount = ControlOf(Key::RightAlt) + 1;

}  // namespace Layouts
