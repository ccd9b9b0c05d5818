/*
 * Builds small trees of panels and texts on canvas_ and compares their rectangles in pixels with
 * ones worked out by hand. The origin is the lower left corner and y grows upwards, so the first
 * child of a column has the highest y. Except where a panel is moved, no frame is run between a
 * change and its measurement, so PixelsOf has to reflect the change at once.
 */
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsHoldAtEveryWindowShape) {
    SceneObject& corner = Panel(canvas_, {}, {});
    RectTransform::Of(corner).Place(Anchor::kTopRight, {-10, -20}, {100, 50});
    SceneObject& inset = Panel(corner, {}, {});
    RectTransform::Of(inset).Stretch({.left = 10, .top = 20});

    // The scale is the smaller of width / 1280 and height / 720: 960 x 720 gives 0.75 and not 1,
    // and 2520 x 1080 gives 1.5 and not 1.97.
    const std::pair<Vec2, float> kWindows[] = {
        {{1280, 720}, 1}, {{3840, 2160}, 3}, {{960, 720}, 0.75f}, {{2520, 1080}, 1.5f}};
    for (const auto& [size, scale] : kWindows) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        EXPECT_THAT(PixelsOf(corner), Spans(size - Vec2(110, 70) * scale, size - Vec2(10, 20) * scale));
        EXPECT_THAT(PixelsOf(inset), Spans(size - Vec2(100, 70) * scale, size - Vec2(10, 40) * scale));
    }
}

TEST_F(LayoutTest, AMovedObjectStaysMovedAndItsCopyLandsOnIt) {
    SceneObject& panel = Panel(canvas_, {100, 100}, {50, 50});
    RunFrames();
    // The move falls between two frames, so that a layout which put the panel back at its old
    // place would show.
    panel.SetLocalPosition(panel.LocalPosition() + Vec3(30, 0, 0));
    RunFrames();

    EXPECT_THAT(RectTransform::Of(panel).AnchoredPosition(), IsNear(Vec2(130, 100), 1e-3f));
    EXPECT_THAT(PixelsOf(panel.Copy(canvas_)), Spans(Vec2(130, 100), Vec2(180, 150)));
}

TEST_F(LayoutTest, AColumnFitsItsActiveChildren) {
    SceneObject& column = Panel(canvas_, {}, {200, 0});
    RectTransform::Of(column).fitHeight = true;
    auto& list = column.Add<ListLayout>();
    list.padding = Insets::All(10);
    list.spacing = 5;
    list.stretchChildren = true;
    SceneObject& first = Panel(column, {}, {1, 30});
    SceneObject& second = Panel(column, {}, {1, 40});

    // The column is 10 + 30 + 5 + 40 + 10 = 95 high, so the first child spans 85 down to 55.
    // Without it neither its height nor the spacing counts: 10 + 40 + 10 = 60.
    EXPECT_THAT(PixelsOf(first), Spans(Vec2(10, 55), Vec2(190, 85)));
    EXPECT_THAT(PixelsOf(second), Spans(Vec2(10, 10), Vec2(190, 50)));
    first.SetActive(false);
    EXPECT_THAT(PixelsOf(column), Spans(Vec2(), Vec2(200, 60)));
}

TEST_F(LayoutTest, ARowGivesSpareAndMissingRoomToChildrenThatGrow) {
    SceneObject& row = Panel(canvas_, {}, {300, 50});
    auto& list = row.Add<ListLayout>();
    list.direction = kHorizontal;
    list.alignment = Anchor::kCenter;
    SceneObject& left = Panel(row, {}, {100, 10});
    SceneObject& right = Panel(row, {}, {100, 50});
    EXPECT_THAT(PixelsOf(left), Spans(Vec2(50, 20), Vec2(150, 30)));

    // The left child takes the 100 to spare and becomes 200 wide. In a row of 150 it gives up the
    // missing 50 instead, and the right child keeps its 100.
    RectTransform::Of(left).grow = 1;
    EXPECT_THAT(PixelsOf(right), Spans(Vec2(200, 0), Vec2(300, 50)));
    RectTransform::Of(row).sizeDelta.x = 150;
    EXPECT_THAT(PixelsOf(right), Spans(Vec2(50, 0), Vec2(150, 50)));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    SceneObject& area = Panel(canvas_, {}, {170, 0});
    RectTransform::Of(area).fitHeight = true;
    auto& grid = area.Add<GridLayout>();
    grid.cellSize = {50, 40};
    grid.spacing = {10, 10};
    for (int i = 0; i < 4; ++i) Panel(area, {}, {});

    // Three cells and two gaps fill 170 exactly, so the fourth cell wraps, and two rows make the
    // area 40 + 10 + 40 = 90 high.
    EXPECT_THAT(PixelsOf(area.Child(2)), Spans(Vec2(120, 50), Vec2(170, 90)));
    EXPECT_THAT(PixelsOf(area.Child(3)), Spans(Vec2(), Vec2(50, 40)));
}

TEST_F(LayoutTest, TextWrapsBetweenWordsAndInsideOverlongOnes) {
    auto& text = canvas_.AddChild("Text").Add<Text>();
    RectTransform& rectangle = text.Rectangle().Resize({});
    rectangle.fitWidth = rectangle.fitHeight = true;
    text.overflow = TextOverflow::Wrap;
    text.text = "coupé coupé";
    const Vec2 oneLine = PixelsOf(text.Owner()).Size();
    rectangle.fitWidth = false;
    rectangle.sizeDelta.x = oneLine.x;

    // The width is that of two words, measured above. An empty line counts, an empty text has no
    // height, and an incomplete UTF-8 sequence still takes a line.
    const std::pair<const char*, float> kCases[] = {
        {"coupé coupé", 1}, {"coupé coupé coupé", 2}, {"a\n\nb", 3}, {"coupécoupécoupé", 2}, {"", 0}, {"\xE2\x82", 1}};
    for (const auto& [words, lines] : kCases) {
        text.text = words;
        EXPECT_NEAR(PixelsOf(text.Owner()).Size().y / oneLine.y, lines, 0.01f) << words;
    }
}

}  // namespace
