/*
 * Feeds simulated keyboards, mice, gamepads, wheels and hand controllers to the input manager and
 * checks the two things it gives out: a record of held inputs for each frame, and events for
 * single commands. The fixture turns every event into a word, so one string shows which commands
 * fired, how often and in what order. Next advances a frame and returns the record; Commands
 * advances one as well and empties the string. Device changes have to be made before those calls
 * to be seen by them.
 */
#include "vehicle/input/input_manager.h"

#include <set>

#include "engine/input/layouts.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/core/settings.h"
#include "vehicle/input/character_input_actions.h"
#include "vehicle/input/input_actions.h"

namespace {

using Manager = Zolt_InputManager;

class InputManagerTest : public VehicleTest {
protected:
    InputManagerTest() {
        Listen(*Manager::OnStartEngine, "start");
        Listen(*Manager::OnStopEngine, "stop");
        Listen(*Manager::OnGearShiftedUp, "up");
        Listen(*Manager::OnGearShiftedDown, "down");
        Listen(*Manager::OnChangedCamera, "camera");
        Listen(*Manager::OnPressedLowBeamLights, "low");
        Listen(*Manager::OnPressedHighBeamLights, "high");
        Listen(*Manager::OnPressedLeftIndicatorLights, "left");
        Listen(*Manager::OnPressedRightIndicatorLights, "right");
        Listen(*Manager::OnPressedIndicatorLights, "hazard");
        Listen(*Manager::OnRecord, "record");
        Listen(*Manager::OnReplay, "replay");
        Listen(*Manager::OnTrailerDetach, "detach");
        // Looking back is the one command that carries a state, so it gets a word for each
        // direction.
        Manager::OnLookBackCamera->Add([this](bool state) { commands_ += state ? "back " : "ahead "; });
        // Creates the manager and lets it run a frame, so it is already listening when a test
        // presses its first key.
        Next();
    }

    /// The record after one more frame.
    Zolt_Inputs Next() {
        // Asking for the instance before the frame makes sure that there is a manager to take part
        // in it.
        const Ref<Manager> manager = Manager::Instance();
        RunFrames();
        return manager->GetInputs();
    }

    std::string Commands() {
        Next();
        // Emptying the string here means that each call reports only what fired since the last
        // one.
        return std::exchange(commands_, {});
    }

    static void TapCommandKeys() {
        using enum Key;
        for (const Key key : {I, O, LeftShift, LeftCtrl, C, L, K, Q, E, Z, R, P, T}) FakeInput::Tap(key);
    }

private:
    void Listen(Event<>& event, const std::string& name) {
        event.Add([this, name] { commands_ += name + ' '; });
    }

    std::string commands_;
};

TEST_F(InputManagerTest, KeyboardAndMouse) {
    // Gives the mouse a starting place, so that the next move counts as (8, -4) and not as a jump
    // from elsewhere; it is read at a quarter, as (2, -1).
    FakeInput::MoveMouse({100, 100});
    Next();
    for (const Key key : {Key::W, Key::DownArrow, Key::A, Key::Space, Key::F}) FakeInput::Press(key);
    FakeInput::MoveMouse({108, 96});
    const Zolt_Inputs held = Next();
    EXPECT_LT(held.steerInput, 0);
    // Steering by key is still growing after one frame, so its own value is put into the expected
    // record and only its sign is checked.
    EXPECT_EQ(held, (Zolt_Inputs{1, 1, held.steerInput, 1, 0, 1, {2, -1}}));
    FakeInput::Press(Key::D);
    // Opposite steering keys cancel out, and the mouse has not moved in this frame.
    EXPECT_EQ(Next(), (Zolt_Inputs{1, 1, 0, 1, 0, 1}));

    TapCommandKeys();
    FakeInput::Tap(Key::RightShift);
    FakeInput::Tap(Key::B);
    // The second "up" comes from the right shift key. B is tapped, so looking back starts and ends
    // within one frame. The O key fires nothing here, though it gives "stop" under the legacy
    // input.
    EXPECT_EQ(Commands(), "start up down camera low high left right hazard record replay detach up back ahead ");
}

TEST_F(InputManagerTest, SteeringKeysLeanInAtAnyFrameRateAndAStickDoesNot) {
    const Ref<Manager> manager = Manager::Instance();
    for (const int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        const auto steerAfter = [&](float seconds) {
            // Turns a time into whole frames at this rate; half a second at 144 would be 72 frames
            // of 1/144 s.
            RunFrames(static_cast<int>(std::lround(seconds * rate)), 1.0 / rate);
            return manager->GetInputs().steerInput;
        };
        FakeInput::Press(Key::D);
        EXPECT_NEAR(steerAfter(manager->keySteerSeconds / 2), 0.5f, 0.05f);
        // The extra 0.05 s makes up for rounding to whole frames, so that the value has reached
        // exactly 1.
        EXPECT_EQ(steerAfter(manager->keySteerSeconds / 2 + 0.05f), 1);
        FakeInput::Release(Key::D);
        FakeInput::Press(Key::LeftArrow);  // Changing sides starts from the middle.
        EXPECT_NEAR(steerAfter(manager->keySteerSeconds / 4), -0.25f, 0.05f);
        FakeInput::Release(Key::LeftArrow);
        // Ending in the middle also gives the next rate a clean start.
        EXPECT_EQ(steerAfter(manager->keyCentreSeconds), 0);
    }
    FakeInput::Gamepad pad;
    pad.Set(PadAxis::LeftX, 1);
    // A stick is already analogue, so full deflection has to arrive within a single frame.
    EXPECT_EQ(Next().steerInput, 1);
    pad.Set(PadAxis::LeftX, 0);
    EXPECT_EQ(Next().steerInput, 0);
}

TEST_F(InputManagerTest, Gamepad) {
    {
        FakeInput::Gamepad pad;
        pad.Set(PadAxis::RightTrigger, 0.3f);
        pad.Set(PadAxis::LeftX, -1);
        pad.Set(PadAxis::RightY, 1);
        const Zolt_Inputs inputs = Next();
        EXPECT_NEAR(inputs.throttleInput, 0.3f, 0.001f);
        EXPECT_EQ(inputs, (Zolt_Inputs{.throttleInput = inputs.throttleInput, .steerInput = -1, .mouseInput = {0, 1}}));

        for (const PadButton button : {PadButton::North, PadButton::DpadLeft, PadButton::West}) pad.Set(button, true);
        pad.Set(PadAxis::LeftY, -1);
        EXPECT_EQ(Commands(), "start left back high ");
    }
    // The pad disappeared with the scope above while its buttons were held, so looking back has to
    // end by itself.
    EXPECT_EQ(Commands(), "ahead ");
    EXPECT_EQ(Next(), Zolt_Inputs());
}

TEST_F(InputManagerTest, RacingWheel) {
    FakeInput::Joystick wheel("Logitech G920 Driving Force Racing Wheel");
    // These pedals rest at 1 and are fully down at -1, so a wheel with all three at 1 must read as
    // untouched.
    for (const int pedal : {1, 2, 3}) wheel.SetAxis(pedal, 1);
    EXPECT_EQ(Next(), Zolt_Inputs());

    wheel.SetAxis(0, 0.1f);
    wheel.SetAxis(1, -1);
    // An axis at 0.5 is a pedal a quarter of the way down, (1 - 0.5) / 2 = 0.25. The clutch
    // reports just that, while the brake reports 0.5.
    wheel.SetAxis(2, 0.5f);
    wheel.SetAxis(3, 0.5f);
    wheel.SetButton(0, true);
    const Zolt_Inputs inputs = Next();
    EXPECT_NEAR(inputs.steerInput, 0.5f, 0.001f);
    EXPECT_EQ(inputs.throttleInput, 1);
    EXPECT_NEAR(inputs.brakeInput, 0.5f, 0.001f);
    EXPECT_NEAR(inputs.clutchInput, 0.25f, 0.001f);
    EXPECT_EQ(inputs.nosInput, 1);

    wheel.SetButton(4, true);
    wheel.SetHat(1);
    wheel.SetButton(12, true);
    EXPECT_EQ(Commands(), "up hazard ");
    // Three controls changed but only two events fired: the gear is read from its action as a held
    // value.
    EXPECT_EQ(Manager::NewInputSystemActions().Vehicle._1stGear.ReadFloat(), 1);
    EXPECT_EQ(Manager::NewInputSystemActions().Vehicle.NGear.ReadFloat(), 0);

    // The wheel's axes and buttons are still set, so an empty record shows that losing focus
    // silences them.
    FakeInput::SetFocus(false);
    EXPECT_EQ(Next(), Zolt_Inputs());
}

TEST_F(InputManagerTest, HandControllers) {
    // Each hand is a device of its own, and one record is put together from both.
    InputDevice& left = InputDevices::Add(Layouts::LeftHandController());
    InputDevice& right = InputDevices::Add(Layouts::RightHandController());
    left.Report("trigger", 0.25f);
    left.Report("thumbstick/x", 1);
    right.Report("trigger", 0.75f);
    right.Report("secondaryButton", 1);
    left.Report("gripPressed", 1);
    left.Report("primaryButton", 1);
    EXPECT_EQ(Next(), (Zolt_Inputs{0.75f, 0.25f, 1, 0, 0, 1}));
    EXPECT_EQ(Commands(), "down camera ");
}

TEST_F(InputManagerTest, EveryBindingNamesARealControl) {
    const DeviceLayout* layouts[] = {&Layouts::Keyboard(),
                                     &Layouts::Mouse(),
                                     &Layouts::Gamepad(),
                                     &Layouts::RacingWheel(),
                                     &Layouts::LeftHandController(),
                                     &Layouts::RightHandController()};
    // Holds each bound path once and loses those that can be made to read something; a path that
    // matches no control would remain and be named by the failure.
    std::set<std::string> silent;
    Zolt_InputActions actions;
    for (const auto& bound : actions.Bindings()) silent.insert(bound.binding->path);
    for (const DeviceLayout* layout : layouts) InputDevices::Add(*layout);
    // One value is not enough, since a control may read as nothing there, as a wheel's pedals do
    // at 1.
    for (const float value : {1.0f, -2.0f}) {
        for (const auto& device : InputDevices::All()) {
            for (size_t control = 0; control < device->Layout().controls.size(); ++control)
                device->Report(control, value);
        }
        std::erase_if(silent, [](const std::string& path) { return ControlTracker().Read(path, {}, {}) != Vec2(); });
    }
    EXPECT_THAT(silent, testing::ElementsAre(""));
}

TEST_F(InputManagerTest, LegacyAxesAndKeys) {
    Zolt_Settings::Instance()->useNewInputSystem = false;
    FakeInput::Gamepad pad;
    pad.Set(PadAxis::LeftTrigger, 0.7f);
    EXPECT_NEAR(Next().brakeInput, 0.7f, 0.001f);
    // The legacy path sends the look-back state in every frame, and two frames have passed, one in
    // Next and one in Commands.
    EXPECT_EQ(Commands(), "ahead ahead ");

    FakeInput::Tap(Key::I);
    // One tap is heard twice, by the legacy key and by the action, until the actions are disabled
    // below.
    EXPECT_EQ(Commands(), "start start ahead ") << "the actions stay bound";
    Manager::NewInputSystemActions().Disable();
    TapCommandKeys();
    FakeInput::Press(Key::B);
    EXPECT_EQ(Commands(), "start stop up down camera low high left right hazard record replay detach back ");
}

TEST_F(InputManagerTest, OverrideAndOnScreenControlsReplaceTheDevices) {
    FakeInput::Press(Key::W);
    Manager::Instance()->OverrideInputs({.brakeInput = 1});
    // An override replaces the whole record, so the held W key leaves no throttle in it; the key
    // counts again once the override ends.
    EXPECT_EQ(Next(), Zolt_Inputs{.brakeInput = 1});
    Manager::Instance()->DisableOverrideInputs();
    EXPECT_EQ(Next(), Zolt_Inputs{.throttleInput = 1});

    Zolt_Settings::Instance()->mobileControllerEnabled = true;
    Manager::Instance()->mobileInputs.steerInput = 1;
    EXPECT_EQ(Next(), Zolt_Inputs{.steerInput = 1});
}

TEST_F(InputManagerTest, CommandsFireOnceAfterASceneChange) {
    const Ref<Manager> first = Manager::Instance();
    Registry::Current().AddScene("elsewhere", [](SceneObject&) {});
    Scenes::Load("elsewhere");
    RunFrames();
    // The old manager has gone with its scene. Next then creates another, and the single "low"
    // shows that the old one left no subscription behind.
    ASSERT_FALSE(first);
    Next();
    FakeInput::Tap(Key::L);
    EXPECT_EQ(Commands(), "low ");
}

TEST_F(InputManagerTest, CharacterActionsAndTheirReceivers) {
    struct Receiver : Object, Kel_InputActions::ICharacterActions {
        void OnInteract(const InputAction&) override { ++notifications; }
        int notifications = 0;
    } first, second;
    Kel_InputActions actions;
    actions.Enable();
    actions.Character.AddCallbacks(&first);
    // Adding the same receiver twice must count once: the tap brings it three notifications and
    // not six.
    actions.Character.AddCallbacks(&first);
    FakeInput::MoveMouse({100, 100});
    FakeInput::Tap(Key::Enter);
    RunFrames();

    // Replaces the first receiver, whose count must stay at 3. The key is held this time and not
    // released, so the second gets only two.
    actions.Character.SetCallbacks(&second);
    FakeInput::Press(Key::Enter);
    FakeInput::Press(Key::W);
    FakeInput::Press(Key::A);
    FakeInput::MoveMouse({110, 110});
    RunFrames();
    EXPECT_EQ(first.notifications, 3);
    EXPECT_EQ(second.notifications, 2);
    EXPECT_THAT(actions.Character.Movement.ReadVec2(), IsNear(glm::normalize(Vec2(-1, 1)), 1e-5f));
    // The mouse moved by (10, 10), which aiming scales by 0.4 across and 0.2 up.
    EXPECT_THAT(actions.Character.Aim.ReadVec2(), IsNear(Vec2(4, 2), 1e-5f));
}

}  // namespace
