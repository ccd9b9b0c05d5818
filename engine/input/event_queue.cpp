/*
 * Collects SDL events as they arrive and applies them in order during the frame's input phase.
 * Most end as reports to a device, while mouse and finger events also go to the pointer feed.
 * Losing focus puts the devices at rest and drops further input until focus returns; window
 * events, joystick removal and the move to the background still get through.
 */
#include "engine/input/event_queue.h"

#include <utility>

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/input/joysticks.h"
#include "engine/input/layouts.h"
#include "engine/input/pointer_feed.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_phase.h"

namespace {

// HandleKey uses SDL's scancode as the control's index, so Key must agree with it. Equals and
// UpArrow each end a run of implicit values, so a key left out of either run would show here.
static_assert(static_cast<int>(Key::Equals) == SDL_SCANCODE_EQUALS);
static_assert(static_cast<int>(Key::UpArrow) == SDL_SCANCODE_UP);

/// Turns SDL's events into the state of devices and pointers, once a frame.
class EventQueue {
public:
    EventQueue() {
        OnFramePhase(FramePhase::Input).Add([this] { Drain(); });
    }

    void Push(const SDL_Event& event) {
        // Connected at once instead of waiting for the input phase. Removal does wait, behind the
        // events queued before it.
        if (event.type == SDL_JOYDEVICEADDED) return joysticks_.Connect(event.jdevice.which);
        pending_.push_back(event);
    }

    float pixelsPerUnit = 1;
    Vec3 tilt;

private:
    void Drain() {
        PointerFeed::BeginFrame();
        // Takes the whole queue first, so an event pushed during handling waits for the next drain
        // and cannot disturb this loop.
        for (const SDL_Event& event : std::exchange(pending_, {})) Handle(event);
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT) return HandleWindow(event.window);
        if (event.type == SDL_JOYDEVICEREMOVED) return joysticks_.Disconnect(event.jdevice.which);
        if (event.type == SDL_APP_WILLENTERBACKGROUND) return ReleaseAll();
        // Has to follow the window events, or the one that restores focus would be dropped too.
        if (!focused_) return;

        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: return HandleKey(event.key);
            case SDL_MOUSEMOTION: return HandleMotion(event.motion);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
            case SDL_MOUSEWHEEL: return HandleWheel(event.wheel);
            case SDL_FINGERDOWN: return HandleFinger(event.tfinger, PointerPhase::Down);
            case SDL_FINGERMOTION: return HandleFinger(event.tfinger, PointerPhase::Move);
            case SDL_FINGERUP: return HandleFinger(event.tfinger, PointerPhase::Up);
            case SDL_SENSORUPDATE: return HandleAccelerometer(event.sensor);
            default: return joysticks_.Handle(event);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_LEAVE) PointerFeed::MouseLeftWindow();
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focused_ = false;
            // The release of a key held now may arrive while input is being dropped, which would
            // leave the key stuck down.
            ReleaseAll();
        }
    }

    void ReleaseAll() {
        PointerFeed::CancelAll();
        for (const auto& device : InputDevices::All()) device->ReleaseAll();
        tilt = {};
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        const size_t control = event.keysym.scancode;
        // Repeats are skipped, as a held key is already down. Scancodes past the keyboard's
        // controls have no place to go.
        if (event.repeat || control >= Layouts::kKeyCount) return;
        keyboard_.Report(control, event.state == SDL_PRESSED);
        // Comes after the key's own report so that the new state is counted. Letting go of one
        // shift while the other is held keeps "shift" at 1.
        keyboard_.Report("shift", Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift));
        keyboard_.Report("ctrl", Input::IsHeld(Key::LeftCtrl) || Input::IsHeld(Key::RightCtrl));
    }

    // SDL counts y down from the top, the screen up from the bottom. At a height of 1080 and a
    // scale of 2, (100, 40) becomes (200, 1000).
    Vec2 ToScreen(int x, int y) const {
        return {static_cast<float>(x) * pixelsPerUnit, Screen::Size().y - static_cast<float>(y) * pixelsPerUnit};
    }

    void HandleMotion(const SDL_MouseMotionEvent& event) {
        // The pointer moves before the reports, so whoever reacts to the motion finds it in its
        // new place.
        PointerFeed::MoveMouse(ToScreen(event.x, event.y));
        mouse_.Report("delta/x", static_cast<float>(event.xrel) * pixelsPerUnit);
        mouse_.Report("delta/y", static_cast<float>(-event.yrel) * pixelsPerUnit);
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        // Left, middle and right are 1 to 3 in SDL and become controls 0 to 2, so the mouse layout
        // must begin with them in that order. Further buttons are ignored.
        if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
        const bool down = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_LEFT) PointerFeed::SetMouseButton(down, ToScreen(event.x, event.y));
        mouse_.Report(event.button - SDL_BUTTON_LEFT, down);
    }

    void HandleWheel(const SDL_MouseWheelEvent& event) {
        // The pointer feed gets plain notches, the device the scaled amount.
        PointerFeed::TurnWheel(event.preciseY);
        mouse_.Report("scroll/x", event.preciseX * Layouts::kScrollPerNotch);
        mouse_.Report("scroll/y", event.preciseY * Layouts::kScrollPerNotch);
    }

    void HandleFinger(const SDL_TouchFingerEvent& event, PointerPhase phase) {
        // Some laptops report the fingers on their touch pad too.
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        Input::SetTouchInUse(true);
        // Finger positions are shares of the window from its top left: (0.25, 0.1) on 1920 by 1080
        // becomes (480, 972).
        PointerFeed::Finger(event.fingerId, phase, Vec2(event.x, 1 - event.y) * Screen::Size());
        // The device appears with the first touch and is reused from then on.
        if (!touchscreen_) touchscreen_ = InputDevices::Add(Layouts::Touchscreen());
        // Asked after the feed has taken in this finger, so "press" falls only when the last one
        // lifts.
        touchscreen_->Report("press", PointerFeed::AnyFingerDown());
    }

    void HandleAccelerometer(const SDL_SensorEvent& event) {
        // The sensor feels the support against gravity, along the axes of the device held upright.
        const Vec3 pull = Vec3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
        switch (SDL_WasInit(SDL_INIT_SENSOR) ? SDL_GetDisplayOrientation(0) : SDL_ORIENTATION_UNKNOWN) {
            // Turns x and y with the picture, while z still points out of the screen. A pull of
            // (-1, 0, 0) becomes (0, -1, 0), down as the player sees it.
            case SDL_ORIENTATION_LANDSCAPE: tilt = {-pull.y, pull.x, pull.z}; break;
            case SDL_ORIENTATION_LANDSCAPE_FLIPPED: tilt = {pull.y, -pull.x, pull.z}; break;
            case SDL_ORIENTATION_PORTRAIT_FLIPPED: tilt = {-pull.x, -pull.y, pull.z}; break;
            default: tilt = pull;
        }
    }

    // These references last as long as the queue, so the keyboard and mouse must not be removed.
    // Fetching them also sets up the device list before the constructor subscribes Drain.
    InputDevice& keyboard_ = *InputDevices::Current(DeviceKind::Keyboard);
    InputDevice& mouse_ = *InputDevices::Current(DeviceKind::Mouse);
    Ref<InputDevice> touchscreen_;
    Joysticks joysticks_;
    std::vector<SDL_Event> pending_;
    bool focused_ = true;
};

PerRun<EventQueue> queue;

}  // namespace

void InputEvents::Queue(const SDL_Event& event) { queue->Push(event); }

void InputEvents::SetPixelsPerUnit(float scale) { queue->pixelsPerUnit = scale; }

// Without a queue there is no tilt to read, and the result is zero.
Vec3 Input::Tilt() { return queue.Existing() ? queue->tilt : Vec3(); }
