/*
 * Checks when a held on-screen button counts as pressed, using one simulated finger on a button
 * that fills the panel's first 100 pixels each way.
 */
#include "vehicle/ui/hold_button.h"

#include "tests/engine/ui/ui_test.h"
#include "tests/support/fake_input.h"

namespace {

class HoldButtonTest : public UiTest {
protected:
    void Finger(bool down, Vec2 pixel) {
        down ? FakeInput::FingerDown(0, pixel) : FakeInput::FingerUp(0, pixel);
        RunFrames();
    }
};

TEST_F(HoldButtonTest, HoldsFromAnAcceptedPressUntilReleasedOrDisabled) {
    SceneObject& widget = Panel(canvas_, {}, {100, 100});
    Button& button = widget.Add<Button>();
    Zolt_Button& hold = widget.Add<Zolt_Button>();

    button.interactable = false;
    Finger(true, {50, 50});
    // The finger is already down, so making the button pressable now must not turn the old touch
    // into a press.
    button.interactable = true;
    RunFrames();
    EXPECT_FALSE(hold.IsPressed) << "the press began on a button that could not be pressed";
    Finger(false, {50, 50});

    Finger(true, {50, 50});
    FakeInput::FingerMove(0, {400, 400});
    RunFrames();
    EXPECT_TRUE(hold.IsPressed) << "sliding off the button keeps it held";
    Finger(false, {400, 400});
    EXPECT_FALSE(hold.IsPressed);

    Finger(true, {50, 50});
    hold.SetEnabled(false);
    // The finger has not been lifted, so only a new press may start another hold.
    hold.SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(hold.IsPressed) << "disabling it ends the hold for good";
    Finger(false, {50, 50});
}

}  // namespace
