// The commands that stand in for the player's hands.

#include <SDL.h>

#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "tests/runner/script.h"

namespace {

// Each step takes one frame, so a drag of 200 moves 20 per frame.
constexpr int kDragFrames = 10;

Vec2 Offset(std::span<const Word> arguments) { return {arguments[0].Number(), arguments[1].Number()}; }

}  // namespace

void Script::PressKey(Arguments arguments) {
    const SDL_Scancode code = SDL_GetScancodeFromName(arguments[0].text.c_str());
    const std::string& motion = arguments[1].text;
    if (code == SDL_SCANCODE_UNKNOWN) throw ScriptError("there is no key {}", arguments[0].text);
    if (motion != "down" && motion != "up" && motion != "tap") throw ScriptError("a key cannot go {}", motion);

    // A tap goes through both branches, with a frame after each, so that the game sees the key
    // down before it comes up.
    if (motion != "up") {
        FakeInput::Press(static_cast<Key>(code));
        RunFrames();
    }
    if (motion != "down") {
        FakeInput::Release(static_cast<Key>(code));
        RunFrames();
    }
}

void Script::Pad(Arguments arguments) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(arguments[0].text.c_str());
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(arguments[0].text.c_str());
    const float value = std::clamp(static_cast<float>(arguments[1].Number()), -1.0f, 1.0f);
    // The gamepad appears with the first `pad` command and stays connected for the ones after it.
    if (!gamepad_) gamepad_.emplace();

    if (axis != SDL_CONTROLLER_AXIS_INVALID) {
        // Scripts count as SDL does, with down positive.
        const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
        // `lefty 1` therefore sets -1, while the horizontal axes and the triggers keep their sign.
        gamepad_->Set(static_cast<PadAxis>(axis), vertical ? -value : value);
    } else if (button != SDL_CONTROLLER_BUTTON_INVALID) {
        gamepad_->Set(static_cast<PadButton>(button), value != 0);
    } else {
        throw ScriptError("a gamepad has no {}", arguments[0].text);
    }
    RunFrames();
}

void Script::Click(Arguments arguments) {
    const int heldFrames = arguments.size() > 1 ? FramesIn(arguments[1]) : 1;
    PressMouseAt(PressPoint(arguments[0]));
    // PressMouseAt has already run one frame with the button down, so a hold of 30 frames needs 29
    // more. Even a hold of 0 seconds lasts that one frame.
    RunFrames(heldFrames - 1);
    FakeInput::ReleaseMouse();
    RunFrames();
}

void Script::Finger(Arguments arguments) {
    const int finger = static_cast<int>(std::clamp(arguments[0].Number(), 0.0, 1e6));
    const std::string& motion = arguments[1].text;
    const bool isDown = fingers_.contains(finger);
    if (motion == "down" && arguments.size() == 3 && !isDown) {
        // PressPoint runs before the entry is made, so a hidden or covered widget does not leave
        // the finger noted as down.
        FakeInput::FingerDown(finger, fingers_[finger] = PressPoint(arguments[2]));
    } else if (motion == "move" && arguments.size() == 4 && isDown) {
        // Moves add up from the finger's last position, not from where it first touched.
        FakeInput::FingerMove(finger, fingers_[finger] += Offset(arguments.subspan(2)));
    } else if (motion == "up" && arguments.size() == 2 && isDown) {
        // Extracting forgets the finger and yields the place where it is lifted.
        FakeInput::FingerUp(finger, fingers_.extract(finger).mapped());
    } else {
        throw ScriptError("finger {} is {}; finger takes {}", finger, isDown ? "down" : "up",
                          FindCommand("finger").usage);
    }
    RunFrames();
}

void Script::Drag(Arguments arguments) {
    // Unlike a click, a drag may start on a widget that something else covers.
    const Vec2 start = PressPoint(arguments[0], true);
    const Vec2 end = start + Offset(arguments.subspan(1));
    PressMouseAt(start);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        FakeInput::MoveMouse(Lerp(start, end, static_cast<float>(frame) / kDragFrames));
        RunFrames();
    }
    // The mouse rests at the end for a frame, so that the release does not fall together with the
    // last movement.
    RunFrames();
    FakeInput::ReleaseMouse();
    RunFrames();
}

void Script::Scroll(Arguments arguments) {
    // A mouse outside the screen is first brought to the middle, so that the scroll happens over
    // the game.
    if (!Rect{{}, Screen::Size()}.Contains(Pointers::Mouse().position)) FakeInput::MoveMouse(Screen::Size() / 2.0f);
    FakeInput::Scroll(static_cast<float>(arguments[0].Number()));
    RunFrames();
}

void Script::Tilt(Arguments arguments) {
    FakeInput::Tilt({Offset(arguments), arguments[2].Number()});
    RunFrames();
}

void Script::Focus(Arguments arguments) {
    if (arguments[0].text != "on" && arguments[0].text != "off") throw ScriptError("focus is on or off");
    FakeInput::SetFocus(arguments[0].text == "on");
    RunFrames();
}

/// The path `screen` means the middle of the screen, whatever is there.
Vec2 Script::PressPoint(const Word& path, bool mayBeCovered) const {
    if (path.text == "screen") return Screen::Size() / 2.0f;
    const SceneObject& widget = ObjectAt(path);
    // Earlier commands may have changed the widgets since the last frame, so the layout is brought
    // up to date before positions are taken from it.
    Ui::UpdateLayout();
    const Ui::Target target = Ui::Locate(widget);
    if (!target.visible) throw ScriptError("{} is hidden", widget.Name());
    if (target.coveredBy && !mayBeCovered)
        throw ScriptError("{} is covered by {}", widget.Name(), target.coveredBy->Name());
    return target.center;
}

/// The way there has a frame of its own, so that it is no part of a drag.
void Script::PressMouseAt(Vec2 position) const {
    FakeInput::MoveMouse(position);
    RunFrames();
    FakeInput::PressMouse();
    RunFrames();
}
