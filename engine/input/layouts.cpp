/*
 * Builds the list of named controls for each kind of device. The helpers append controls in order,
 * and a control's place in the list is its index, so the order is binding wherever `ControlOf`
 * computes an index instead of searching by name. Each public function builds its layout on the
 * first call and returns the same object ever after, which lets callers compare layouts by
 * address.
 */
#include "engine/input/layouts.h"

#include <fmt/format.h>

namespace {

using Kind = ControlLayout::Kind;

// Counts the trigger as the first button, so the numbered names run from 2 up to and including
// this.
constexpr int kJoystickButtons = 32;

void AddControls(DeviceLayout& layout, std::initializer_list<const char*> names) {
    for (const char* name : names) layout.controls.push_back({name});
}

// Adds x before y, the order in which SDL numbers the axes of a gamepad stick.
void AddVector(DeviceLayout& layout, const std::string& name, Kind kind) {
    layout.controls.push_back({name + "/x", kind});
    layout.controls.push_back({name + "/y", kind});
}

// Starts with one unnamed control for each key number, so that a key's number is its index, and
// then fills in the names run by run. A key that no run covers stays unnamed.
DeviceLayout MakeKeyboard() {
    DeviceLayout layout{"Keyboard", DeviceKind::Keyboard, std::vector<ControlLayout>(Layouts::kKeyCount)};
    // The names go to consecutive keys from `first` on, so they must be listed in the order of
    // `Key`.
    const auto nameFrom = [&layout](Key first, std::initializer_list<const char*> names) {
        size_t control = Layouts::ControlOf(first);
        for (const char* name : names) layout.controls[control++].name = name;
    };
    size_t control = Layouts::ControlOf(Key::A);
    // The digits end with 0, as on the keyboard: "a" is followed by "z" 25 places on, "1" 26
    // places on and "0" 35 places on.
    for (const char letter : std::string_view("abcdefghijklmnopqrstuvwxyz1234567890")) {
        layout.controls[control++].name = letter;
    }
    nameFrom(Key::Enter, {"enter", "escape", "backspace", "tab", "space", "minus", "equals"});
    nameFrom(Key::RightArrow, {"rightArrow", "leftArrow", "downArrow", "upArrow"});
    nameFrom(Key::LeftCtrl, {"leftCtrl", "leftShift", "leftAlt"});
    nameFrom(Key::RightCtrl, {"rightCtrl", "rightShift", "rightAlt"});
    // These come after the last key, at `kKeyCount` and `kKeyCount + 1`, and so leave the index of
    // each real key alone.
    AddControls(layout, {"shift", "ctrl"});
    return layout;
}

DeviceLayout MakeMouse() {
    DeviceLayout layout{"Mouse", DeviceKind::Mouse};
    AddControls(layout, {"leftButton", "middleButton", "rightButton"});
    AddVector(layout, "delta", Kind::Motion);
    AddVector(layout, "scroll", Kind::Motion);
    return layout;
}

DeviceLayout MakeGamepad() {
    DeviceLayout layout{"Gamepad", DeviceKind::Gamepad};
    // The order is that of `PadButton`, with "dpad/right" at 14. The sticks then take 15 to 18 and
    // the triggers 19 and 20, just where `ControlOf(PadAxis)` looks: the right trigger is 14 + 1 +
    // 5 = 20. Moving a line here sends values to the wrong control.
    AddControls(layout, {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "select", "guide", "start",
                         "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder", "dpad/up", "dpad/down",
                         "dpad/left", "dpad/right"});
    AddVector(layout, "leftStick", Kind::Stick);
    AddVector(layout, "rightStick", Kind::Stick);
    AddControls(layout, {"leftTrigger", "rightTrigger"});
    return layout;
}

// The kind is a parameter because a wheel's "stick/x" and "stick/y" are the wheel and a pedal, not
// two halves of one stick.
DeviceLayout MakeJoystick(std::string name, Kind stick) {
    DeviceLayout layout{std::move(name), DeviceKind::Joystick};
    AddVector(layout, "stick", stick);
    AddControls(layout, {"hat/up", "hat/right", "hat/down", "hat/left", "trigger"});
    for (int i = 2; i <= kJoystickButtons; ++i) layout.controls.push_back({fmt::format("button{}", i)});
    return layout;
}

DeviceLayout MakeRacingWheel() {
    DeviceLayout layout = MakeJoystick("HID::Logitech G920 Driving Force Racing Wheel for Xbox One", Kind::Plain);
    layout.controls.push_back({.name = "z"});
    // The clutch is reported raw and reads 1 when released, so that is its rest value. The brake
    // is reported as negated travel, which is 0 when released.
    layout.controls.push_back({.name = "rz", .rest = 1});
    return layout;
}

// The two hands have the same controls and differ only in the layout's name.
DeviceLayout MakeHandController(std::string name) {
    DeviceLayout layout{std::move(name), DeviceKind::VrController};
    AddVector(layout, "thumbstick", Kind::Stick);
    AddControls(layout, {"thumbstickClicked", "trigger", "gripPressed", "primaryButton", "secondaryButton"});
    return layout;
}

}  // namespace

const DeviceLayout& Layouts::Keyboard() {
    static const DeviceLayout layout = MakeKeyboard();
    return layout;
}

const DeviceLayout& Layouts::Mouse() {
    static const DeviceLayout layout = MakeMouse();
    return layout;
}

const DeviceLayout& Layouts::Touchscreen() {
    static const DeviceLayout layout{"Touchscreen", DeviceKind::Touchscreen, {{"press"}}};
    return layout;
}

const DeviceLayout& Layouts::Gamepad() {
    static const DeviceLayout layout = MakeGamepad();
    return layout;
}

const DeviceLayout& Layouts::Joystick() {
    static const DeviceLayout layout = MakeJoystick("Joystick", Kind::Stick);
    return layout;
}

const DeviceLayout& Layouts::RacingWheel() {
    static const DeviceLayout layout = MakeRacingWheel();
    return layout;
}

const DeviceLayout& Layouts::LeftHandController() {
    static const DeviceLayout layout = MakeHandController("LeftHand");
    return layout;
}

const DeviceLayout& Layouts::RightHandController() {
    static const DeviceLayout layout = MakeHandController("RightHand");
    return layout;
}
