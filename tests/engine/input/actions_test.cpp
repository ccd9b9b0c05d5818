/*
 * Feeds faked keys and triggers to an action asset read from JSON and checks which events its
 * actions raise. The fixture records Fire's events as letters, S for started, P for performed and
 * C for canceled; a test then runs a frame and compares the letters gathered since the last look.
 * Push shares the space key but is a value, so it is read instead of heard.
 */
#include "engine/input/actions.h"

#include "engine/core/json_record.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_input.h"

namespace {

constexpr const char* kActions = R"({"name": "Test", "maps": [{"name": "Play", "actions": [
    {"name": "Fire", "bindings": [{"path": "Keyboard/space", "group": "Keys"},
                                  {"path": "Gamepad/rightTrigger", "group": "Pad"}]},
    {"name": "Push", "type": "Value", "bindings": [{"path": "Keyboard/space"}, {"path": "Gamepad/leftTrigger"}]}
]}]})";

class ActionsTest : public EngineTest {
protected:
    ActionsTest() {
        fire.started.Add([this] { heard += 'S'; });
        fire.performed.Add([this] { heard += 'P'; });
        fire.canceled.Add([this] { heard += 'C'; });
        asset.Enable();
    }

    std::string HeardInNextFrame() {
        RunFrames();
        return std::exchange(heard, {});
    }

    // Comes first because the two references below point into it.
    InputActionAsset asset{JsonRecord::Read<ActionAssetDefinition>(kActions)};
    InputAction& fire = *asset.FindAction("Play/Fire");
    InputAction& push = *asset.FindAction("Push");
    std::string heard;
};

TEST_F(ActionsTest, EveryPressIsHeardOnceAndATremblingTriggerIsOnePress) {
    FakeInput::Tap(Key::Space);
    FakeInput::Tap(Key::Space);
    EXPECT_EQ(HeardInNextFrame(), "SPCSPC");
    {
        FakeInput::Gamepad pad;
        // Only the step from 0.3 to 0.55 counts as a press. The dip to 0.45 is not a release, so
        // letting go takes a lower value than pressing.
        for (const float pull : {0.3f, 0.55f, 0.45f, 0.6f}) pad.Set(PadAxis::RightTrigger, pull);
        EXPECT_EQ(HeardInNextFrame(), "SP");
    }
    // The pad went out of scope while its trigger was pulled, which cancels the action.
    EXPECT_EQ(HeardInNextFrame(), "C");
}

TEST_F(ActionsTest, OnlyAValueNoticesAKeyThatWasHeldBeforeItWasEnabled) {
    FakeInput::Press(Key::Space);
    RunFrames();
    asset.Disable();
    EXPECT_EQ(push.ReadFloat(), 0);
    asset.Enable();
    // S and P are from the first frame and C from disabling. Had Fire noticed the held key on
    // being enabled, another SP would follow.
    EXPECT_EQ(HeardInNextFrame(), "SPC");
    EXPECT_EQ(push.ReadFloat(), 1);

    FakeInput::Release(Key::Space);
    FakeInput::Press(Key::Space);
    // No C for this release, as Fire was not active.
    EXPECT_EQ(HeardInNextFrame(), "SP");
}

TEST_F(ActionsTest, AListenerMayDisableItsOwnAction) {
    fire.started.Add([this] { asset.Disable(); });
    FakeInput::Press(Key::Space);
    // The fixture's listener was added first and writes S; disabling then cancels the action
    // before it is performed.
    EXPECT_EQ(HeardInNextFrame(), "SC");
    EXPECT_EQ(fire.CurrentPhase(), InputAction::Phase::Disabled);
}

TEST_F(ActionsTest, MasksAndDeviceListsLeaveBindingsOut) {
    FakeInput::Gamepad pad;
    asset.SetBindingMask({.group = "Pad"});
    FakeInput::Press(Key::Space);
    EXPECT_EQ(HeardInNextFrame(), "");

    asset.SetDevices(std::vector{InputDevices::Current(DeviceKind::Gamepad)});
    asset.SetBindingMask({});
    pad.Set(PadAxis::LeftTrigger, 0.25f);
    // Space is still held, but the keyboard is not in the list, and Fire is not bound to the left
    // trigger.
    EXPECT_EQ(HeardInNextFrame(), "");
    EXPECT_NEAR(push.ReadFloat(), 0.25f, 0.001f);

    asset.SetDevices(std::nullopt);
    // With the keyboard back, the held key does start Fire, unlike after enabling. Push takes the
    // stronger of its bindings, 1 over the trigger's 0.25.
    EXPECT_EQ(HeardInNextFrame(), "SP");
    EXPECT_EQ(push.ReadFloat(), 1);
}

TEST_F(ActionsTest, LookUps) {
    EXPECT_TRUE(asset.Contains(fire));
    EXPECT_EQ(asset.FindBinding({.path = "Gamepad/leftTrigger"})->action, &push);
    EXPECT_FALSE(asset.FindBinding({.group = "Wheel"}));
    // A missing action is a null pointer unless the second argument asks for an exception; a
    // missing map throws.
    EXPECT_EQ(asset.FindAction("Jump"), nullptr);
    EXPECT_THROW(asset.FindAction("Jump", true), std::invalid_argument);
    EXPECT_THROW(asset.Map("Menu"), std::invalid_argument);
}

}  // namespace
