/*
 * Turns SDL's controller events into control values on the engine's input devices. Connecting
 * opens the SDL handle and adds a device with one of three layouts; from then on an event finds
 * its device by instance id, and the layout decides which control a raw axis or button number
 * means. Gamepads are fed by the controller events, wheels and plain joysticks by the joystick
 * events.
 */
#include "engine/input/joysticks.h"

#include "engine/core/log.h"
#include "engine/input/layouts.h"

namespace {

// `Handle` casts SDL's numbers straight to `PadButton` and `PadAxis`, so both lists must keep
// SDL's order. An entry added or lost before the last one breaks the build here.
static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// The raw range is -32768 to 32767, so the lowest value would come out slightly below -1 without
// the limit.
float AxisValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX); }

bool IsRacingWheel(int deviceIndex) {
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    return name && std::string_view(name).find("G920") != std::string_view::npos;
}

// SDL's stick y grows downwards while the layout's grows upwards. Triggers and x pass unchanged.
void ReportPadAxis(InputDevice& pad, PadAxis axis, float value) {
    const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    pad.Report(Layouts::ControlOf(axis), pointsDown ? -value : value);
}

// The raw 1, 0 and -1 of a pedal become a travel of 0, 0.5 and 1. The last axis is passed on raw,
// which is why its control rests at 1 in the layout.
void ReportWheelAxis(InputDevice& wheel, int axis, float value) {
    // A pedal reads 1 when released and -1 when floored.
    const float travel = (1 - value) / 2;
    if (axis == 0) wheel.Report("stick/x", value);
    if (axis == 1) wheel.Report("stick/y", travel);
    if (axis == 2) wheel.Report("z", -travel);
    if (axis == 3) wheel.Report("rz", value);
}

void ReportAxis(InputDevice& joystick, int axis, float value) {
    // Each layout is a single static object, so its address is enough to recognise a wheel.
    if (&joystick.Layout() == &Layouts::RacingWheel()) return ReportWheelAxis(joystick, axis, value);
    if (axis == 0) joystick.Report("stick/x", value);
    if (axis == 1) joystick.Report("stick/y", -value);
}

void ReportButton(InputDevice& joystick, int button, bool held) {
    // SDL counts buttons from 0 and the layout from 1: button 0 is "trigger", 1 is "button2", 31
    // is "button32". Button 32 would be "button33", which no layout has, and is dropped.
    const auto control = joystick.Layout().Find(button == 0 ? "trigger" : fmt::format("button{}", button + 1));
    if (control) joystick.Report(*control, held);
}

// The hat is a bit mask in which a diagonal sets two bits. All four directions are reported each
// time, so one that is let go returns to 0.
void ReportHat(InputDevice& joystick, int directions) {
    joystick.Report("hat/up", (directions & SDL_HAT_UP) != 0);
    joystick.Report("hat/right", (directions & SDL_HAT_RIGHT) != 0);
    joystick.Report("hat/down", (directions & SDL_HAT_DOWN) != 0);
    joystick.Report("hat/left", (directions & SDL_HAT_LEFT) != 0);
}

}  // namespace

void Joysticks::Connect(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL gives -1 for an index that is no longer valid. A joystick already connected must not get
    // a second device.
    if (id < 0 || connections_.contains(id)) return;

    // The wheel is tested first, so that it keeps its own layout and the joystick events even if
    // SDL also knows it as a game controller.
    const bool isWheel = IsRacingWheel(deviceIndex);
    const bool isGamepad = !isWheel && SDL_IsGameController(deviceIndex);
    const std::shared_ptr<void> handle =
        isGamepad ? std::shared_ptr<void>(SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose)
                  : std::shared_ptr<void>(SDL_JoystickOpen(deviceIndex), SDL_JoystickClose);
    if (!handle) return Log::Warning("A controller cannot be opened: {}", SDL_GetError());

    const DeviceLayout& layout = isGamepad ? Layouts::Gamepad()
                                 : isWheel ? Layouts::RacingWheel()
                                           : Layouts::Joystick();
    connections_[id] = {handle, InputDevices::Add(layout)};
}

void Joysticks::Disconnect(SDL_JoystickID id) {
    // The extracted entry lives to the end of the statement, so the SDL handle is closed only
    // after the device is removed. An unknown id does nothing.
    if (const auto connection = connections_.extract(id)) InputDevices::Remove(*connection.mapped().device);
}

void Joysticks::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERAXISMOTION:
            if (InputDevice* pad = Find(event.caxis.which, DeviceKind::Gamepad)) {
                ReportPadAxis(*pad, static_cast<PadAxis>(event.caxis.axis), AxisValue(event.caxis.value));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL has buttons beyond the D-pad. In the layout the stick axes follow "dpad/right"
            // at once, so button 15 would otherwise write to "leftStick/x".
            if (InputDevice* pad = Find(event.cbutton.which, DeviceKind::Gamepad);
                pad && event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
                pad->Report(Layouts::ControlOf(static_cast<PadButton>(event.cbutton.button)), event.cbutton.state);
            }
            break;
        case SDL_JOYAXISMOTION:
            if (InputDevice* joystick = Find(event.jaxis.which, DeviceKind::Joystick)) {
                ReportAxis(*joystick, event.jaxis.axis, AxisValue(event.jaxis.value));
            }
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (InputDevice* joystick = Find(event.jbutton.which, DeviceKind::Joystick)) {
                ReportButton(*joystick, event.jbutton.button, event.jbutton.state == SDL_PRESSED);
            }
            break;
        case SDL_JOYHATMOTION:
            if (InputDevice* joystick = Find(event.jhat.which, DeviceKind::Joystick); joystick && event.jhat.hat == 0) {
                ReportHat(*joystick, event.jhat.value);
            }
            break;
        default: break;
    }
}

InputDevice* Joysticks::Find(SDL_JoystickID id, DeviceKind kind) const {
    const auto found = connections_.find(id);
    return found != connections_.end() && found->second.device->Kind() == kind ? found->second.device.Get() : nullptr;
}
