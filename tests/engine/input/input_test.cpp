/*
 * Sends faked key, mouse, touch, gamepad and sensor events and checks the state that polling shows
 * after the next frame. Presses, releases and pointer events last for that one frame, while held
 * keys and axes stay. Pointers can be claimed, which hides them from the drag, pinch and wheel
 * meant for the world.
 */
#include "engine/input/input.h"

#include "engine/input/pointer.h"
#include "engine/scene/application.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_input.h"

namespace {

using testing::ElementsAre;
using InputTest = EngineTest;

std::vector<PointerPhase> Phases() {
    std::vector<PointerPhase> phases;
    for (const PointerEvent& event : Pointers::Events()) phases.push_back(event.phase);
    return phases;
}

TEST_F(InputTest, APressShowsForOneFrameEvenIfReleasedWithinIt) {
    FakeInput::Press(Key::W);
    FakeInput::Tap(Key::Enter);
    FakeInput::Click({100, 50});
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::W) && Input::IsHeld(Key::W));
    // The tap went down and up before the frame, so both edges show though the key is no longer
    // held.
    EXPECT_TRUE(Input::WasPressed(Key::Enter) && Input::WasReleased(Key::Enter) && !Input::IsHeld(Key::Enter));
    EXPECT_THAT(Phases(), ElementsAre(PointerPhase::Move, PointerPhase::Down, PointerPhase::Up));
    EXPECT_EQ(Pointers::Events().back().position, Vec2(100, 50));

    RunFrames();
    EXPECT_TRUE(Input::IsHeld(Key::W));
    EXPECT_FALSE(Input::WasPressed(Key::W) || Input::WasPressed(Key::Enter));
    EXPECT_THAT(Phases(), ElementsAre());
}

TEST_F(InputTest, LosingFocusReleasesEverything) {
    FakeInput::Gamepad pad;
    pad.Set(PadAxis::RightTrigger, 1);
    FakeInput::Press(Key::W);
    FakeInput::FingerDown(7, {10, 10});
    RunFrames();
    ASSERT_EQ(Input::Axis(PadAxis::RightTrigger), 1);

    FakeInput::SetFocus(false);
    // Input that arrives without focus must be ignored, not kept for later.
    pad.Set(PadButton::South, true);
    RunFrames();
    EXPECT_FALSE(Application::HasFocus() || Input::IsHeld(Key::W) || Input::IsHeld(PadButton::South));
    EXPECT_EQ(Input::Axis(PadAxis::RightTrigger), 0);
    EXPECT_THAT(Phases(), ElementsAre(PointerPhase::Cancel));

    FakeInput::SetFocus(true);
    // Its pointer ended with the cancel, so lifting the finger gives no second end.
    FakeInput::FingerUp(7, {10, 10});
    FakeInput::Press(Key::S);
    RunFrames();
    EXPECT_THAT(Phases(), ElementsAre());
    EXPECT_TRUE(Input::IsHeld(Key::S));
}

TEST_F(InputTest, GamepadsComeAndGo) {
    FakeInput::Gamepad first;
    first.Set(PadAxis::LeftY, 1);
    first.Set(PadAxis::RightX, 0.1f);
    {
        FakeInput::Gamepad second;
        second.Set(PadButton::North, true);
        RunFrames();
        EXPECT_TRUE(Input::WasPressed(PadButton::North));
    }
    // The second pad is gone with its button still down; this frame must release it and leave the
    // first pad's stick alone.
    RunFrames();
    EXPECT_FALSE(Input::IsHeld(PadButton::North));
    EXPECT_EQ(Input::LeftStick(), Vec2(0, 1));
    // A deflection of 0.1 lies in the dead zone and reads as nothing.
    EXPECT_EQ(Input::RightStick(), Vec2());
    EXPECT_EQ(Input::Axis(PadAxis::LeftTrigger), 0);
}

TEST_F(InputTest, OnlyUnclaimedPointersDragAndPinchTheWorld) {
    EXPECT_FALSE(Input::TouchInUse());
    FakeInput::FingerDown(40, {100, 100});
    FakeInput::FingerDown(41, {600, 300});
    RunFrames();
    EXPECT_TRUE(Input::TouchInUse());
    // Pointers are numbered from 0 whatever the finger's own number: this claims finger 40.
    Pointers::Claim(0);

    FakeInput::FingerMove(40, {150, 100});
    FakeInput::FingerMove(41, {610, 320});
    RunFrames();
    // Only finger 41 counts, with its move of (10, 20). A pinch needs two unclaimed fingers.
    EXPECT_THAT(Pointers::WorldDrag(), IsNear(Vec2(10, 20), 0.01f));
    EXPECT_EQ(Pointers::WorldPinch(), 0);

    FakeInput::FingerDown(42, {700, 320});
    FakeInput::FingerMove(42, {730, 320});
    RunFrames();
    // Finger 41 rests at x = 610, so the distance grows from 90 to 120. With two fingers there is
    // no drag.
    EXPECT_NEAR(Pointers::WorldPinch(), 30, 0.01f);
    EXPECT_EQ(Pointers::WorldDrag(), Vec2());
}

TEST_F(InputTest, AClaimEndsWithItsPress) {
    FakeInput::MoveMouse({100, 100});
    FakeInput::PressMouse();
    FakeInput::Scroll(2);
    RunFrames();
    EXPECT_EQ(Pointers::WorldWheel(), 2);
    Pointers::Claim(kMousePointer);
    Pointers::ClaimWheel();
    EXPECT_FALSE(Pointers::IsWorldHeld());
    EXPECT_EQ(Pointers::WorldWheel(), 0);

    FakeInput::ReleaseMouse();
    RunFrames();
    FakeInput::MoveMouse({200, 100});
    FakeInput::PressMouse();
    FakeInput::MoveMouse({205, 100});
    RunFrames();
    // The claim ended with the release. The jump from 100 to 200 came before the new press, so
    // only the last 5 pixels are a drag.
    EXPECT_EQ(Pointers::WorldDrag(), Vec2(5, 0));
}

TEST_F(InputTest, NamedAxesEaseKeysButNotMotion) {
    FakeInput::MoveMouse({100, 100});
    FakeInput::Press(Key::A);
    RunFrames();
    EXPECT_EQ(Input::AxisRaw("Horizontal"), -1);
    // A key moves its axis by 3 per second, so a third of a second reaches the end and the half
    // second below is ample.
    EXPECT_NEAR(Input::Axis("Horizontal"), -3 * kFrame, 1e-5);
    RunFor(0.5);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);

    FakeInput::MoveMouse({100, 130});
    RunFrames();
    // Motion counts a tenth per pixel, 30 pixels giving 3, and drops to 0 in the next frame
    // without easing.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), 3);
    RunFrames();
    EXPECT_EQ(Input::Axis("Mouse Y"), 0);
    EXPECT_THROW(Input::Axis("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, AVirtualPressLastsOneFrame) {
    VirtualInput::SetButton("Next Camera", true);
    // Released before a frame has run, yet the press must still show until the next one.
    VirtualInput::SetButton("Next Camera", false);
    EXPECT_TRUE(VirtualInput::WasPressed("Next Camera"));
    RunFrames();
    EXPECT_FALSE(VirtualInput::WasPressed("Next Camera"));
}

TEST_F(InputTest, TiltIsReportedInG) {
    FakeInput::Tilt({0.5f, -0.8f, 0});
    RunFrames();
    // Order, sign and scale are unchanged: -0.8 stays -0.8 and is not turned into metres per
    // second squared.
    EXPECT_THAT(Input::Tilt(), IsNear(Vec3(0.5f, -0.8f, 0), 1e-5f));
}

}  // namespace
