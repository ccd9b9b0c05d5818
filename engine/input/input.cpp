/*
 * Answers questions about keys, pad buttons and sticks by turning each into a control index
 * through `Layouts` and reading the current device of that kind. The device is looked up afresh on
 * each call, so the only state kept here is the touch flag, one for each run.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"
#include "engine/input/layouts.h"

namespace {

PerRun<bool> touchInUse;

// A keyboard device must exist before any key is asked about; only the gamepad may be absent.
const InputDevice& Keyboard() { return *InputDevices::Current(DeviceKind::Keyboard); }

float ReadPad(size_t control) {
    const Ref<InputDevice> pad = InputDevices::Current(DeviceKind::Gamepad);
    return pad ? pad->Read(control) : 0;
}

}  // namespace

bool Input::IsHeld(Key key) { return Keyboard().Read(Layouts::ControlOf(key)) >= kPressPoint; }
bool Input::WasPressed(Key key) { return Keyboard().WasPressed(Layouts::ControlOf(key)); }
bool Input::WasReleased(Key key) { return Keyboard().WasReleased(Layouts::ControlOf(key)); }

bool Input::IsHeld(PadButton button) { return ReadPad(Layouts::ControlOf(button)) >= kPressPoint; }

bool Input::WasPressed(PadButton button) {
    const Ref<InputDevice> pad = InputDevices::Current(DeviceKind::Gamepad);
    return pad && pad->WasPressed(Layouts::ControlOf(button));
}

float Input::Axis(PadAxis axis) { return ReadPad(Layouts::ControlOf(axis)); }
Vec2 Input::LeftStick() { return WithoutDeadZone(Vec2(Axis(PadAxis::LeftX), Axis(PadAxis::LeftY))); }
Vec2 Input::RightStick() { return WithoutDeadZone(Vec2(Axis(PadAxis::RightX), Axis(PadAxis::RightY))); }

bool Input::TouchInUse() { return *touchInUse; }
void Input::SetTouchInUse(bool inUse) { *touchInUse = inUse; }
