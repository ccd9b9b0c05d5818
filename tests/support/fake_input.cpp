/*
 * Feeds made-up input to the game through SDL, so that it takes the same road as real input.
 * Mouse, key, finger, sensor and focus calls build an SDL event, and Send queues it and pumps the
 * platform at once. Joysticks are virtual SDL devices whose state is set directly, followed by the
 * same pump. Callers give screen positions with y upwards, which are turned over here for SDL.
 */
#include "tests/support/fake_input.h"

#include <SDL.h>

#include "engine/core/per_run.h"
#include "engine/platform/platform.h"
#include "engine/render/screen.h"

namespace {

/// One subsystem of SDL, started on first use. The test program stays killable.
template <Uint32 kSubsystem>
void Require() {
    // The static makes one start per subsystem, however often Require is called. The hints come
    // first because SDL reads them while it starts.
    static const struct Started {
        Started() {
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
            if (SDL_InitSubSystem(kSubsystem) != 0) throw std::runtime_error(SDL_GetError());
        }
        ~Started() { SDL_QuitSubSystem(kSubsystem); }
    } started;
}

// The last position sent, with y downwards: button events repeat it, and the next motion measures
// its delta from it.
PerRun<glm::ivec2> mouse;

void Send(SDL_Event event) {
    Require<SDL_INIT_EVENTS>();
    SDL_PushEvent(&event);
    Platform::PumpEvents();
}

void SendKey(Key key, Uint32 type, Uint8 state) {
    Send({.key = {.type = type, .state = state, .keysym = {.scancode = static_cast<SDL_Scancode>(key)}}});
}

void SendButton(Uint32 type, Uint8 state) {
    Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = mouse->x, .y = mouse->y}});
}

void SendFinger(Uint32 type, int finger, Vec2 position) {
    // SDL wants fingers as shares of the window with y downwards: on a screen of 1000 by 500, the
    // position (250, 100) is sent as 0.25 and 0.8.
    const Vec2 share = position / Screen::Size();
    Send({.tfinger = {.type = type, .fingerId = finger, .x = share.x, .y = 1 - share.y}});
}

}  // namespace

void FakeInput::Press(Key key) { SendKey(key, SDL_KEYDOWN, SDL_PRESSED); }
void FakeInput::Release(Key key) { SendKey(key, SDL_KEYUP, SDL_RELEASED); }

void FakeInput::Tap(Key key) {
    Press(key);
    Release(key);
}

void FakeInput::MoveMouse(Vec2 position) {
    const glm::ivec2 to = glm::round(Vec2(position.x, Screen::Size().y - position.y));
    const glm::ivec2 delta = to - std::exchange(*mouse, to);
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = to.x, .y = to.y, .xrel = delta.x, .yrel = delta.y}});
}

void FakeInput::PressMouse() { SendButton(SDL_MOUSEBUTTONDOWN, SDL_PRESSED); }
void FakeInput::ReleaseMouse() { SendButton(SDL_MOUSEBUTTONUP, SDL_RELEASED); }

void FakeInput::Click(Vec2 position) {
    MoveMouse(position);
    PressMouse();
    ReleaseMouse();
}

void FakeInput::Scroll(float notches) { Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}); }

void FakeInput::FingerDown(int finger, Vec2 position) { SendFinger(SDL_FINGERDOWN, finger, position); }
void FakeInput::FingerMove(int finger, Vec2 position) { SendFinger(SDL_FINGERMOTION, finger, position); }
void FakeInput::FingerUp(int finger, Vec2 position) { SendFinger(SDL_FINGERUP, finger, position); }

void FakeInput::Tilt(Vec3 gravity) {
    // An accelerometer at rest shows the push that holds the device up, not the pull of gravity:
    // gravity of (0, -1, 0) is sent as about (0, 9.81, 0).
    const Vec3 support = gravity * -SDL_STANDARD_GRAVITY;
    Send({.sensor = {.type = SDL_SENSORUPDATE, .data = {support.x, support.y, support.z}}});
}

void FakeInput::SetFocus(bool focused) {
    const Uint8 change = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
}

namespace FakeInput {

Joystick::Joystick(const std::string& name, bool isGamepad) {
    Require<SDL_INIT_GAMECONTROLLER>();
    // Controllers that are really plugged in must not join a test.
    SDL_PumpEvents();
    // The pump has queued the devices found so far, and the flush drops them. Both must come
    // before the virtual device is attached, or its own event would be lost too.
    SDL_FlushEvent(SDL_JOYDEVICEADDED);

    const SDL_VirtualJoystickDesc description{
        .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
        .type = static_cast<Uint16>(isGamepad ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_FLIGHT_STICK),
        .naxes = SDL_CONTROLLER_AXIS_MAX,
        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
        .nhats = !isGamepad,
        .name = name.c_str()};
    // A failed attach gives the index -1, which can't be opened either, so the one check on the
    // handle covers both steps.
    handle_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    if (!handle_) throw std::runtime_error(SDL_GetError());
    Platform::PumpEvents();
}

Joystick::~Joystick() {
    const SDL_JoystickID id = SDL_JoystickInstanceID(handle_);
    SDL_JoystickClose(handle_);
    // Detaching takes a device index, which can shift as devices come and go, so the index is
    // looked up by the instance id that was read before closing.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
    Platform::PumpEvents();
}

void Joystick::SetAxis(int axis, float value) {
    // The range has one more step below zero than above: -1 becomes -32768 and 1 becomes 32767.
    const long raw = std::lround(value * (value < 0 ? -SDL_JOYSTICK_AXIS_MIN : SDL_JOYSTICK_AXIS_MAX));
    SDL_JoystickSetVirtualAxis(handle_, axis, static_cast<Sint16>(raw));
    Platform::PumpEvents();
}

void Joystick::SetButton(int button, bool held) {
    SDL_JoystickSetVirtualButton(handle_, button, held);
    Platform::PumpEvents();
}

void Joystick::SetHat(int directions) {
    SDL_JoystickSetVirtualHat(handle_, 0, static_cast<Uint8>(directions));
    Platform::PumpEvents();
}

Gamepad::Gamepad() : Joystick("Virtual gamepad", true) {}

void Gamepad::Set(PadButton button, bool held) { SetButton(static_cast<int>(button), held); }

void Gamepad::Set(PadAxis axis, float value) {
    // Callers count a stick pushed up as positive, SDL as negative. Triggers go from 0 to 1 for
    // callers but use the whole raw axis: 0 becomes -1, and 0.5 becomes 0.
    if (axis == PadAxis::LeftY || axis == PadAxis::RightY) value = -value;
    if (axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger) value = 2 * value - 1;
    SetAxis(static_cast<int>(axis), value);
}

}  // namespace FakeInput
