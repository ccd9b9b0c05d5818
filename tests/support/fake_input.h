#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/controls.h"

struct _SDL_Joystick;

/// Sends what real devices would. The game sees it in its next frame. Positions are those of engine/input/pointer.h.
namespace FakeInput {

void Press(Key key);
void Release(Key key);
/// Down and up within one frame.
void Tap(Key key);

void MoveMouse(Vec2 position);
/// The left button, where the mouse is.
void PressMouse();
void ReleaseMouse();
/// Moves, presses and releases within one frame.
void Click(Vec2 position);
void Scroll(float notches);

void FingerDown(int finger, Vec2 position);
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);

/// As `Input::Tilt` will report it.
void Tilt(Vec3 gravity);
void SetFocus(bool focused);

/// A virtual device that is plugged in for as long as it lives.
class Joystick {
public:
    explicit Joystick(const std::string& name) : Joystick(name, false) {}
    ~Joystick();
    Joystick(const Joystick&) = delete;
    Joystick& operator=(const Joystick&) = delete;

    /// From -1 to 1, as the hardware counts: down is positive.
    void SetAxis(int axis, float value);
    void SetButton(int button, bool held);
    /// A bit for each of up, right, down and left.
    void SetHat(int directions);

protected:
    Joystick(const std::string& name, bool isGamepad);

private:
    _SDL_Joystick* handle_ = nullptr;
};

class Gamepad : private Joystick {
public:
    Gamepad();

    void Set(PadButton button, bool held);
    /// As `Input::Axis` will report it.
    void Set(PadAxis axis, float value);
};

}  // namespace FakeInput
