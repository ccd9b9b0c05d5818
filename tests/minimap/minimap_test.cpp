/*
 * Drives the minimap, the large map, their textures and the legend through engine frames with
 * made-up targets, input and fingers. The fixture restarts the engine with the minimap types
 * registered. Tests then spawn components, set virtual axes or pointer phases, and read back
 * positions, camera sizes or rows. Most results need at least one frame, so frames are run between
 * a change and its check.
 */
#include "minimap/minimap.h"

#include "engine/input/input.h"
#include "engine/input/pointer_feed.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "minimap/large_map.h"
#include "minimap/legend.h"
#include "minimap/map_rendering.h"
#include "minimap/register.h"
#include "tests/support/engine_test.h"

namespace Quillfen::MinimapSystem {
namespace {

class MapTest : public EngineTest {
protected:
    MapTest() {
        Registry registry;
        RegisterMinimap(registry);
        Restart(std::move(registry));
    }

    template <class T>
    T& SpawnCamera() {
        // The Camera is added inside the spawn callback, on the same object, because the map
        // components work on the camera beside them.
        return Spawn<T>([](T& component) { component.Owner().template Add<Camera>(); });
    }
};

TEST_F(MapTest, TheCameraFollowsTheLastTargetUntilThatOneWithdraws) {
    auto& camera = SpawnCamera<MinimapCamera>();
    camera.followOffset = {0, 50, 10};
    auto& first = Spawn<MinimapCameraTarget>();
    auto& second = Spawn<MinimapCameraTarget>();
    // The target faces along x, so the offset's 10 forward gives x = 5 + 10 = 15 at height 50. The
    // tilt of 20 degrees must not count, or the camera would leave that height and look up or
    // down.
    second.Owner().SetWorldPose({{5, 0, 5}, FromEuler(20, 90, 0)});
    // Disabling a target that has already been replaced must not clear the current one.
    first.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(camera.Owner().Position(), IsNear(Vec3(15, 50, 5), 0.01f));
    EXPECT_THAT(camera.Owner().Forward(), IsNear(kRight, 0.01f));
    second.SetEnabled(false);
    EXPECT_FALSE(Minimap::MinimapTarget());
}

TEST_F(MapTest, AMarkerKeepsItsHeightAndGrowsOnlyOnTheLargeMap) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetWorldPose({{0, 50, 0}, FromEuler(0, 90, 0)});
    auto& marker = parent.AddChild("Marker").Add<MinimapMarker>();
    marker.zPositionOffset = 2;
    marker.maxSize = 3;
    SpawnCamera<LargeMapCamera>();
    RunFrames(2);
    // The parent's quarter turn makes the z offset of 2 point along world x. The parent's height
    // of 50 is ignored in favour of 0.1.
    EXPECT_THAT(marker.Owner().Position(), IsNear(Vec3(2, 0.1f, 0), 0.01f));
    EXPECT_FLOAT_EQ(LargeMap::GetCameraZoomPercentage(), 0.625f);
    // The marker grows as the map zooms out: 1 + (3 - 1) * (1 - 0.625) = 1.75. With the large map
    // closed it returns to 1.
    EXPECT_FLOAT_EQ(marker.Owner().LocalScale().x, 1.75f);
    LargeMap::SetCameraState(false);
    RunFrames();
    EXPECT_FLOAT_EQ(marker.Owner().LocalScale().x, 1);
}

TEST_F(MapTest, TheLargeMapPansOnlyWhileGrabbedAndWithinTheLimitsOfItsZoom) {
    auto& map = SpawnCamera<LargeMapCamera>();
    map.moveInput = "Move";
    map.moveInputModifier = "Grab";
    map.zoomInput = "Zoom";
    VirtualInput::SetAxis("Move X", 50);
    RunFor(1);
    // The axis is pushed for a whole second without the grab button, and the map must not move.
    EXPECT_EQ(map.Owner().Position().x, 0);

    VirtualInput::SetButton("Grab", true);
    // Fifteen seconds are enough to reach both limits. How far the map may move depends on the
    // zoom: 500 to the left at size 200, and 1000 at size 1000.
    for (const auto [zoom, size, left] : {std::array{10.f, 200.f, -500.f}, std::array{-10.f, 1000.f, -1000.f}}) {
        VirtualInput::SetAxis("Zoom", zoom);
        RunFor(15);
        EXPECT_NEAR(map.Owner().Get<Camera>()->orthographicSize, size, 1);
        EXPECT_NEAR(map.Owner().Position().x, left, 1);
    }
}

/// Lands two fingers, and doubles the gap between them in the next frame.
class Pinch final : public Component {
public:
    // The fingers have to be in the feed before the gestures read it in the same frame, hence an
    // explicit order.
    static void Describe(TypeBuilder<Pinch>& type) { type.ExecutionOrder(-2); }

private:
    void OnFrame() override {
        PointerFeed::BeginFrame();
        const PointerPhase phase = landed_ ? PointerPhase::Move : PointerPhase::Down;
        // The exchange returns the old flag and sets it in one step, so the phase must be worked
        // out before it. The gap is 100 pixels on the first frame and 200 from then on, always
        // centred on x = 300.
        const float reach = std::exchange(landed_, true) ? 100 : 50;
        PointerFeed::Finger(1, phase, {300 - reach, 300});
        PointerFeed::Finger(2, phase, {300 + reach, 300});
    }

    bool landed_ = false;
};

TEST_F(MapTest, SpreadingTwoFingersMagnifiesTheLargeMapWithoutMovingIt) {
    auto& map = SpawnCamera<LargeMapCamera>();
    map.moveInput = "Move";
    map.moveInputModifier = "Grab";
    map.zoomInput = "Zoom";
    Spawn<LargeMapGestures>([](LargeMapGestures& gestures) { RectTransform::Of(gestures.Owner()); });
    Spawn<Pinch>();
    RunFor(10);
    // Doubling the gap halves the visible size from 500 to 250. Holding the fingers still for the
    // remaining time must not zoom further, and their fixed midpoint must not move the map.
    EXPECT_NEAR(map.Owner().Get<Camera>()->orthographicSize, 250, 1);
    EXPECT_THAT(map.Owner().Position(), IsNear(Vec3(), 0.01f));
}

TEST_F(MapTest, AMapCameraRendersAtItsOwnRateAndNotWhileInactive) {
    auto& renderer = SpawnCamera<MapRenderCamera>();
    renderer.Owner().Get<Camera>()->targetTexture = Texture::RenderTarget(4, 4);
    const auto rendersInASecond = [this] {
        size_t renders = 0;
        // Drops whatever is already due, so that the count covers just the 100 frames of 0.01 s
        // below.
        Camera::TakeDue(nullptr);
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames(1, 0.01);
            renders += Camera::TakeDue(nullptr).size();
        }
        return static_cast<double>(renders);
    };
    // Far fewer than the 100 frames that were run: the camera keeps its own pace instead of
    // rendering every frame.
    EXPECT_NEAR(rendersInASecond(), 27, 3);
    renderer.Owner().SetActive(false);
    EXPECT_EQ(rendersInASecond(), 0);
}

TEST_F(MapTest, AMapPictureKeepsItsTextureAtTheSizeInPixelsAtWhichItIsShown) {
    // The test keeps its own pointer to this texture and reads the size through it, so replacing
    // the texture instead of resizing it would fail.
    const auto texture = Texture::RenderTarget(1280, 720);
    Spawn<Canvas>([&](Canvas& canvas) {
        SceneObject& picture = canvas.Owner().AddChild("Picture");
        RectTransform::Of(picture).Stretch();
        picture.Add<RawImage>();
        picture.Add<LargeMapRenderImage>();
    });
    Scenes::Find<RawImage>()->texture = texture;
    // The sizes go up, down and to another shape. The picture fills the canvas, so its size in
    // pixels is that of the screen.
    for (const glm::ivec2 size : {glm::ivec2(3840, 2160), {1024, 768}, {2400, 1080}}) {
        Screen::SetSize(size.x, size.y);
        RunFrames(2);
        EXPECT_EQ(texture->Size(), Vec2(size));
    }
}

TEST_F(MapTest, TheLegendShowsTheFirstMarkerOfEachIcon) {
    const auto addMarker = [this](const char* icon, Color color) -> MinimapMarker& {
        return Spawn<MinimapMarker>([&](MinimapMarker& marker) {
            if (icon) marker.Icon = Sprite::FromIcon(icon);
            marker.IconColor = color;
        });
    };
    // One marker exists before the table and the others come later, so the legend has to handle
    // both.
    MinimapMarker& first = addMarker("home", kBlack);
    const auto& legend = Spawn<MinimapMarkTable>([](MinimapMarkTable& table) {
        SceneObject& row = table.Owner().AddChild("Row");
        table.content = table.Owner();
        table.itemTemplate = row.Add<MinimapMarkTableItem>();
        table.itemTemplate->iconImage = row.Add<UiImage>();
        table.itemTemplate->nameString = row.Add<LocalizedText>();
    });
    const auto rows = [&] {
        RunFrames();
        std::vector<std::pair<std::string, float>> shown;
        for (const auto image : legend.Owner().GetAllInChildren<UiImage>())
            shown.emplace_back(image->sprite->icon, image->color.r);
        return shown;
    };
    using testing::Pair;
    addMarker("star", kWhite);
    addMarker("home", kWhite);
    // A marker without an icon must not get a row.
    addMarker(nullptr, kWhite);
    EXPECT_THAT(rows(), testing::ElementsAre(Pair("home", 0), Pair("star", 1)));
    first.SetEnabled(false);
    // With the black marker gone, the white "home" takes over. It was added after "star", so its
    // row now comes second.
    EXPECT_THAT(rows(), testing::ElementsAre(Pair("star", 1), Pair("home", 1)));
}

}  // namespace
}  // namespace Quillfen::MinimapSystem
