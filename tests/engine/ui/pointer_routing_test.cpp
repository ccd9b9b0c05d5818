/*
 * Drives fake fingers, a mouse and a wheel over small UI scenes and checks which widget gets a
 * press, drag, scroll or click. The fixture helpers build widgets on the canvas from UiTest,
 * inject one input event and then run frames, so the routing has acted before the next line looks.
 * Positions are pixels from the bottom left corner, so each expected result can be worked out from
 * the corners and sizes given to Panel.
 */
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/fake_input.h"

namespace {

class PointerRoutingTest : public UiTest {
protected:
    Button& CountingButton(SceneObject& parent, Vec2 corner) {
        auto& button = Panel(parent, corner, {100, 100}).Add<Button>();
        // Buttons made here all add to the same clicks_, so the count alone does not tell which of
        // two buttons was clicked.
        button.onClick.Add([this] { ++clicks_; });
        return button;
    }

    /// 200 high, onto 600.
    ScrollView& Scroller() {
        auto& scroll = Panel(canvas_, {}, {200, 200}).Add<ScrollView>();
        scroll.Owner().Add<RectMask>();
        // The content must sit under the masked view to be clipped by it. It leaves 600 - 200 =
        // 400 pixels to scroll, the range behind the normalized positions checked below.
        scroll.content = RectTransform::Of(Panel(scroll.Owner(), {}, {200, 600}));
        return scroll;
    }

    void Touch(int finger, Vec2 pixel) {
        FakeInput::FingerDown(finger, pixel);
        RunFrames();
    }
    void Slide(int finger, Vec2 pixel) {
        FakeInput::FingerMove(finger, pixel);
        RunFrames();
    }
    void Lift(int finger, Vec2 pixel) {
        FakeInput::FingerUp(finger, pixel);
        RunFrames();
    }
    void Click(Vec2 pixel) {
        FakeInput::Click(pixel);
        RunFrames();
    }

    int clicks_ = 0;
};

TEST_F(PointerRoutingTest, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    Button& button = CountingButton(canvas_, {});
    Panel(button.Owner(), {}, {60, 60});
    Click({50, 50});
    EXPECT_EQ(clicks_, 1) << "a hit on a child belongs to the button";

    // The button ends at x = 100. First the finger leaves it before lifting, then it lands outside
    // and lifts inside; neither is a click, so the count stays at 1.
    Touch(0, {50, 50});
    Lift(0, {300, 50});
    Touch(0, {300, 50});
    Lift(0, {50, 50});
    button.interactable = false;
    Click({50, 50});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerRoutingTest, ADisabledButtonSaysWhyUntilItCanBeUsedOrGoes) {
    Button& button = CountingButton(canvas_, {});
    SceneObject& note = Panel(canvas_, {0, 100}, {100, 20});
    button.Owner().Add<DisabledNote>().note = note;
    RunFrames();
    EXPECT_FALSE(note.ActiveSelf());

    button.interactable = false;
    RunFrames();
    EXPECT_TRUE(note.ActiveSelf());
    // No frame runs before the next check, so the deactivation itself has to hide the note.
    button.Owner().SetActive(false);
    EXPECT_FALSE(note.ActiveSelf()) << "a hidden button needs no excuse";
    button.Owner().SetActive(true);
    button.interactable = true;
    RunFrames();
    EXPECT_FALSE(note.ActiveSelf());
}

TEST_F(PointerRoutingTest, EachFingerHoldsItsOwnWidgetAndOnlyTheRestTurnTheCamera) {
    Button& left = CountingButton(canvas_, {});
    Button& right = CountingButton(canvas_, {200, 0});
    Touch(0, {50, 50});
    Touch(1, {250, 50});
    // The pixel is far from both buttons, yet finger 0 keeps the widget it landed on, so the world
    // gets no press.
    Slide(0, {600, 400});
    EXPECT_TRUE(left.IsPressed() && right.IsPressed());
    EXPECT_FALSE(Pointers::IsWorldHeld());

    Lift(0, {600, 400});
    // The same empty pixel now receives a new press, which belongs to the world even while finger
    // 1 still holds the right button.
    Touch(2, {600, 400});
    EXPECT_FALSE(left.IsPressed());
    EXPECT_TRUE(right.IsPressed());
    EXPECT_TRUE(Pointers::IsWorldHeld());
}

TEST_F(PointerRoutingTest, HidingAWidgetOrLosingFocusReleasesItWithoutAClick) {
    Button& button = CountingButton(canvas_, {});
    Touch(0, {50, 50});
    button.Owner().SetActive(false);
    RunFrames();
    EXPECT_FALSE(button.IsPressed());
    button.Owner().SetActive(true);
    // The button is back under the finger, but its press ended while it was hidden, so this
    // release must not click.
    Lift(0, {50, 50});

    Touch(0, {50, 50});
    FakeInput::SetFocus(false);
    RunFrames();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks_, 0);
}

TEST_F(PointerRoutingTest, HitsFollowSortOrderShapeRotationAndGroups) {
    auto& upper = Spawn<Canvas>([](Canvas& canvas) { canvas.sortOrder = 1; });
    SceneObject& disc = Panel(upper.Owner(), {100, 100}, {100, 100});
    disc.Get<UiImage>()->cornerRadius = kFullyRound;
    SceneObject& below = Panel(Spawn<Canvas>().Owner(), {100, 100}, {100, 100});
    EXPECT_EQ(Ui::HitTest({150, 150}), &disc);
    // The disc has radius 50 around (150, 150). This point is about 64 away from the centre, so it
    // misses the disc but is inside the square below.
    EXPECT_EQ(Ui::HitTest({105, 105}), &below);
    EXPECT_EQ(Ui::Locate(below).coveredBy, &disc);

    upper.Owner().Add<CanvasGroup>().blocksPointer = false;
    below.SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(Ui::HitTest({150, 150}));
    EXPECT_TRUE(Ui::Locate(below).IsReachable());
    // The panel turns about its bottom left corner (100, 100): the offset (50, 50) to its centre
    // becomes (-50, 50). That also moves it off (150, 150), where the disc no longer blocks.
    EXPECT_THAT(Ui::Locate(below).center, IsNear(Vec2(50, 150), 0.01f));
    below.SetActive(false);
    EXPECT_FALSE(Ui::Locate(below).visible);
}

TEST_F(PointerRoutingTest, AScrollViewTakesOverADragButNotAShakyTap) {
    ScrollView& scroll = Scroller();
    Button& button = CountingButton(scroll.content->Owner(), {0, 450});
    Touch(0, {50, 100});
    // A move of about 4.5 pixels still counts as a tap.
    Slide(0, {52, 104});
    Lift(0, {52, 104});
    EXPECT_EQ(clicks_, 1);

    Touch(0, {50, 80});
    // Dragging up by 40 of the 400 hidden pixels takes the position from 1, the top, to 0.9, and
    // the button loses its press to the scroll view.
    Slide(0, {50, 120});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.9f, 0.01f);
    Lift(0, {50, 120});
    RunFor(2);
    EXPECT_LT(scroll.NormalizedPosition().y, 0.8f) << "it was flung";
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerRoutingTest, TheWheelBringsMaskedItemsIntoReachAndStopsAtTheEnd) {
    ScrollView& scroll = Scroller();
    SceneObject& top = CountingButton(scroll.content->Owner(), {0, 500}).Owner();
    RunFrames();
    FakeInput::MoveMouse({150, 100});
    FakeInput::Scroll(-20);
    RunFrames();
    EXPECT_EQ(Pointers::WorldWheel(), 0);
    // The view began with the content's top edge at 200. At the end of its range the content is
    // back at 0, so the item fills 500 to 600, outside the 200 high mask.
    EXPECT_THAT(PixelsOf(top), Spans(Vec2(0, 500), Vec2(100, 600)));
    EXPECT_FALSE(Ui::Locate(top).visible);
    EXPECT_FALSE(Ui::HitTest({50, 550}));

    FakeInput::Scroll(20);
    RunFrames();
    EXPECT_TRUE(Ui::Locate(top).IsReachable());
}

TEST_F(PointerRoutingTest, ASliderReportsEachNewValueOnce) {
    auto& slider = Panel(canvas_, {100, 100}, {40, 300}).Add<Slider>();
    slider.direction = SliderDirection::TopToBottom;
    slider.maxValue = 3;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    Touch(0, {120, 290});
    // The slider runs down from y = 400 to 100. At 290 the value is 110 / 300 * 3 = 1.1, so 1; 280
    // gives 1.2 and reports nothing new; 210 gives 1.9, so 2; 5 is past the end and stays at 3. An
    // x of 500 does not matter once the finger holds the slider.
    for (const float y : {280.0f, 210.0f, 5.0f}) Slide(0, {500, y});
    EXPECT_THAT(values, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(CopyOf(Ref(slider), Ref(canvas_)).Value(), 3);
}

}  // namespace
