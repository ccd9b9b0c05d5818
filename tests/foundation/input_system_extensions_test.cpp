/*
 * Feeds input from several fake devices and checks which control scheme and paired devices follow.
 * The fixture initializes the static scheme tracker and collects its announcements; Outcome runs a
 * frame and returns them, a colon and the device list as one string. The second test checks how an
 * action map is kept in step with the scheme.
 */
#include "foundation/input_system_extensions.h"

#include "engine/input/actions.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_input.h"

namespace {

using Quillfen::Utilities::ControlDevice;
using Schemes = Quillfen::Utilities::InputSystemExtensions;

class InputSchemeTest : public EngineTest {
protected:
    InputSchemeTest() {
        Schemes::Initialize();
        Schemes::OnInputSchemeChanged->Add(
            [this](ControlDevice scheme) { announced_ += Value::Of(scheme).ToString(); });
    }

    /// The schemes announced in the next frame, and the devices paired after it.
    std::string Outcome() {
        RunFrames();
        // Taking the text out here means that nothing before the colon stands for a frame without
        // an announcement.
        std::string outcome = std::exchange(announced_, {}) + ":";
        for (const Ref<InputDevice> device : Schemes::User().PairedDevices()) outcome += " " + device->ToString();
        return outcome;
    }

private:
    std::string announced_;
};

TEST_F(InputSchemeTest, FollowsTheDeviceUsedLast) {
    FakeInput::Gamepad pad;
    FakeInput::Joystick stick("Flight stick");
    // A stick deflection this small does not count as use, so nothing is paired.
    pad.Set(PadAxis::LeftX, 0.05f);
    EXPECT_EQ(Outcome(), ":");
    FakeInput::Tap(Key::W);
    EXPECT_EQ(Outcome(), "KeyboardMouse: Keyboard");
    FakeInput::MoveMouse({10, 10});
    // The mouse joins the keyboard, and the scheme is announced again although its name stays the
    // same.
    EXPECT_EQ(Outcome(), "KeyboardMouse: Keyboard Mouse");
    pad.Set(PadButton::South, true);
    EXPECT_EQ(Outcome(), "Gamepad: Gamepad");
    FakeInput::FingerDown(0, {5, 5});
    EXPECT_EQ(Outcome(), "Gamepad: Touchscreen");
    // A joystick press neither announces a scheme nor replaces the touchscreen.
    stick.SetButton(0, true);
    EXPECT_EQ(Outcome(), ": Touchscreen");
    FakeInput::Tap(Key::W);
    EXPECT_EQ(Outcome(), "KeyboardMouse: Keyboard");
}

TEST_F(InputSchemeTest, ACollectionFollowsTheSchemeUntilItIsDisabled) {
    FakeInput::Gamepad pad;
    pad.Set(PadButton::South, true);
    RunFrames();
    InputActionMap map(ActionMapDefinition{});
    Schemes::EnableInput(map);
    // Enabling twice must not call for disabling twice: the single DisableInput below has to be
    // enough.
    Schemes::EnableInput(map);
    EXPECT_TRUE(map.Enabled());
    EXPECT_EQ(map.Devices(), std::vector{InputDevices::Current(DeviceKind::Gamepad)});

    FakeInput::Tap(Key::W);
    RunFrames();
    EXPECT_EQ(map.Devices()->size(), 2);

    Schemes::DisableInput(map);
    pad.Set(PadButton::North, true);
    RunFrames();
    EXPECT_FALSE(map.Enabled());
    // The disabled map keeps the two devices it had, while the current scheme has moved on to the
    // gamepad.
    EXPECT_EQ(map.Devices()->size(), 2);
    EXPECT_TRUE(Schemes::IsCurrentDevice(map, ControlDevice::Gamepad));
}

}  // namespace
