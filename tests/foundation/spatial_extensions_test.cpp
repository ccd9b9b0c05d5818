/*
 * Checks the geometry helpers for cameras, views, physics queries, rectangles, scroll views,
 * textures and paths. The tests feed in points or sizes whose answers can be worked out by hand,
 * often one just inside a limit and one just outside it. Screen size, spawned colliders and the
 * canvas are shared engine state, so each test sets up what it needs before it calls a helper.
 */
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "foundation/camera_extensions.h"
#include "foundation/physics_extensions.h"
#include "foundation/texture_extensions.h"
#include "foundation/ui_extensions.h"
#include "foundation/vector_extensions.h"
#include "tests/engine/ui/ui_test.h"

using namespace Quillfen::Utilities;

namespace {

class SpatialExtensionsTest : public UiTest {
protected:
    Ref<Collider> BallAt(Vec3 position) {
        // The ball is placed inside the spawn callback, so a query that follows needs no extra
        // step to move it.
        return Spawn<SphereCollider>([position](SphereCollider& ball) { ball.Owner().SetLocalPosition(position); });
    }
};

TEST_F(SpatialExtensionsTest, IndicatorsArePinnedInsideTheScreenBorder) {
    using namespace CameraExtensions;
    Screen::SetSize(1920, 1080);
    const auto& camera = Spawn<Camera>();
    // The pins lie 540 - 50 = 490 pixels from the nearest point of a level line between x = 540
    // and x = 1380. A point on that line has no direction and goes right: 960 + 490 = 1450. The
    // last point is behind the camera, so it is first mirrored to (1680, 140). That is (300, -400)
    // from the line's end, 500 long, and shortening it to 490 gives (1674, 148).
    const std::pair<Vec3, Vec3> kPins[] = {{{2000, 540, 10}, {1870, 540, 0}},
                                           {{960, 2000, 10}, {960, 1030, 0}},
                                           {{960, 540, 10}, {1450, 540, 0}},
                                           {{240, 940, -1}, {1674, 148, 0}}};
    for (const auto& [point, pin] : kPins)
        EXPECT_THAT(CalculateNearestScreenBorderPoint(camera, point), IsNear(pin, 0.01f));

    // A point exactly on the 50 pixel border still counts as on screen, and so does a depth of 0.
    // Any depth below 0 is out.
    EXPECT_FALSE(IsScreenPointOutOfScreen(camera, {50, 1030, 0}));
    EXPECT_TRUE(IsScreenPointOutOfScreen(camera, {960, 540, -0.01f}));
    // A world point straight ahead lands on the centre and keeps its depth of 7. The one far to
    // the left is pinned to the 20 pixel border and its depth becomes 0.
    EXPECT_THAT(CalculateNearestScreenPoint(camera, {0, 0, 7}, 20), IsNear(Vec3(960, 540, 7), 0.01f));
    EXPECT_THAT(CalculateNearestScreenPoint(camera, {-90, 0, 7}, 20), IsNear(Vec3(20, 540, 0), 0.01f));

    Screen::SetSize(1080, 1920);
    // Mirroring through the centre of the portrait screen turns y = 600 into 1920 - 600 = 1320 and
    // leaves x = 540 alone.
    EXPECT_THAT(InvertScreenCenterPoint(camera, {540, 600, 0}, {0, 600, -1}), IsNear(Vec3(540, 1320, 0), 0.01f));
}

TEST_F(SpatialExtensionsTest, AFieldOfViewTurnsWithItsPivot) {
    const FieldOfView fov{10, 90, 40};
    const Pose pivot{{3, 4, 5}, FromEuler(20, 130, 50)};
    // Range is measured along the view axis: (9, 0, 9.5) is about 13 away but only 9.5 deep, so it
    // is in view. At depth 5 the half angle of 45 degrees allows 5 sideways, and that of 20
    // degrees allows 5 * tan 20 = 1.82 upwards.
    const std::pair<Vec3, bool> kPoints[] = {{{0, 0, 5}, true},     {{0, 0, 11}, false},  {{9, 0, 9.5f}, true},
                                             {{5.2f, 0, 5}, false}, {{0, 1.7f, 5}, true}, {{0, 1.9f, 5}, false},
                                             {{0, 0, -1}, false}};
    for (const auto& [local, inView] : kPoints) {
        EXPECT_EQ(fov.IsPositionInView(pivot.position, pivot.rotation, pivot.TransformPoint(local)), inView)
            << testing::PrintToString(local);
    }
}

TEST_F(SpatialExtensionsTest, OverlapFindsWhatIsInViewAtAnyAngle) {
    BallAt({0, 0, -5});
    const Ref<Collider> ahead = BallAt({0, 0, 5});
    const Ref<Collider> aside = BallAt({6, 0, 5});
    const Ref<Collider> farAside = BallAt({300, 0, 5});
    // The ball at (6, 0, 5) is about 50 degrees off the axis, so a half angle of 45 misses it and
    // one of 60 finds it. At 180 degrees there is no sideways limit left, but the ball behind
    // stays out.
    const std::pair<float, std::vector<Ref<Collider>>> kViews[] = {
        {60, {ahead}}, {90, {ahead}}, {120, {ahead, aside}}, {180, {ahead, aside, farAside}}};
    for (const auto& [angle, expected] : kViews) {
        // A new array for each view, with more room than the three possible hits, so the entry
        // after the last hit can be read and must be empty.
        std::array<Ref<Collider>, 5> found;
        const int count = PhysicsExtensions::OverlapFOV({}, {}, {}, {10, angle, angle}, found, LayerMask::All(),
                                                        QueryTriggerInteraction::Ignore);
        EXPECT_TRUE(std::ranges::is_permutation(std::span(found).first(count), expected)) << angle;
        EXPECT_FALSE(found.at(count));
    }
}

TEST_F(SpatialExtensionsTest, ASphereCheckOverlooksIgnoredColliders) {
    const std::array balls{BallAt({1, 0, 0}), BallAt({-1, 0, 0})};
    const auto touches = [](std::span<const Ref<Collider>> ignores) {
        return PhysicsExtensions::CheckSphere({}, 1, LayerMask::All(), ignores, QueryTriggerInteraction::Ignore);
    };
    EXPECT_TRUE(touches(std::span(balls).first(1)));
    EXPECT_FALSE(touches(balls));
}

TEST_F(SpatialExtensionsTest, ANewPivotLeavesTheRectangleInPlace) {
    SceneObject& fixed = Panel(canvas_, {10, 20}, {200, 100});
    SceneObject& stretched = Panel(canvas_, {}, {});
    // The size of this panel follows from its parent, unlike the fixed one, so a pivot change has
    // to be balanced for both kinds of anchoring.
    RectTransform::Of(stretched).Stretch({.left = 30});
    for (SceneObject* panel : {&fixed, &stretched}) {
        const Rect before = PixelsOf(*panel);
        RectTransformExtensions::SetPivot(RectTransform::Of(*panel), {1, 0.25f});
        EXPECT_THAT(PixelsOf(*panel), Spans(before.min, before.max));
    }
}

TEST_F(SpatialExtensionsTest, AScrollPositionCentresTheItem) {
    auto& scroll = Panel(canvas_, {}, {400, 100}).Add<ScrollView>();
    scroll.horizontal = true;
    scroll.content = RectTransform::Of(Panel(scroll.Owner(), {}, {1000, 100}));
    // The view is 400 wide and the content 1000, which leaves 600 to scroll. An item at 500 gives
    // (500 - 200) / 600 = 0.5, and one at 1000 would give 1.33 and is held at 1.
    for (const auto& [x, expected] : {std::pair(200.0f, 0.0f), {500, 0.5f}, {1000, 1}}) {
        const RectTransform& item = RectTransform::Of(Panel(scroll.content->Owner(), {x, 50}, {}));
        Ui::UpdateLayout();
        EXPECT_EQ(UIExtensions::CalculateNormalizedScrollPos(scroll, item), Vec2(expected, 0));
    }

    EXPECT_EQ(UIExtensions::CalculateNormalizedScrollPos(scroll, scroll.Rectangle()), Vec2());
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::ElementsAre("Item is not child of scroll content"));
}

TEST_F(SpatialExtensionsTest, ATextureCopyIsScaledAndAnImpossibleSizeChangesNothing) {
    Texture original(Image(9, 5, Color{1, 0, 0}));
    const auto half = TextureExtensions::GenerateCopy(original, 0.5f);
    // Half of 9 by 5 is 4.5 by 2.5, and the copy drops the fractions. Pixel (3, 1) is therefore
    // its last one.
    EXPECT_EQ(half->Size(), Vec2(4, 2));
    EXPECT_EQ(half->Read().Pixel(3, 1), (Color{1, 0, 0}));

    // These factors give less than one pixel, a size beyond any texture, and no number at all.
    // Each must be refused before the original is touched, which the size check below confirms.
    for (const float multiplier : {0.1f, 1e20f, NAN})
        EXPECT_FALSE(TextureExtensions::ResizeTexture(original, multiplier));
    EXPECT_EQ(TextureExtensions::ToTexture2D(original)->Size(), Vec2(9, 5));
}

TEST_F(SpatialExtensionsTest, APathIsAsLongAsItsLegs) {
    const std::array<Vec3, 3> path{{{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}};
    EXPECT_EQ(VectorExtensions::CalculateLength(path), 17);
    EXPECT_EQ(VectorExtensions::CalculateLength({}), 0);
}

}  // namespace
