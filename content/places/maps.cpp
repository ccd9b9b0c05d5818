/*
 * Sets up what the player sees as maps: one camera that looks straight down for the minimap,
 * another for the large map, and a pin with an arrow for the player. The city and the highway
 * first mark their places and then call `AddMaps`. That order counts, because `AddMaps` ends by
 * rescaling the markers present at that moment, from a zoom worked out from the size of the
 * ground.
 */
#include "content/places/maps.h"

#include "content/city/city_plan.h"
#include "content/highway/highway_plan.h"
#include "content/places/map_markers.h"
#include "game/player/player_controller.h"
#include "minimap/large_map.h"
#include "minimap/map_rendering.h"
#include "minimap/minimap.h"
#include "minimap/minimap_marker.h"

using namespace Quillfen::MinimapSystem;

namespace {

constexpr float kCameraHeight = 100;
constexpr Vec3 kLookingDown{90, 0, 0};
constexpr float kMinimapReach = 90;
// An orthographic size, so a smaller number is a closer view.
constexpr float kClosestZoom = 110;
/// The farthest view shows all the ground, and a little more, in the room that the legend leaves.
constexpr float kMargin = 1.05f;
constexpr float kViewAspect = 1.2f;
/// The orthographic size at which markers look right at their own scale.
constexpr float kMarkerZoom = 290;

// An orthographic camera that draws the map layer only. From 100 m up, a far plane at 300 m
// reaches down to 200 m below zero, well past the markers that lie under the ground.
SceneObject& AddMapCamera(SceneObject& scene, std::string name, Vec2 center, float size) {
    SceneObject& object = scene.AddChild(std::move(name), {center.x, kCameraHeight, center.y}, FromEuler(kLookingDown));
    auto& camera = object.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = size;
    camera.farClip = 3 * kCameraHeight;
    camera.cullingMask = LayerMask::Of({MapLayer()});
    camera.backgroundColor = Color::Hex(0x1B2433);
    object.Add<MapRenderCamera>();
    return object;
}

void AddLargeMapCamera(SceneObject& scene, Rect bounds, float farthestZoom) {
    SceneObject& object = AddMapCamera(scene, "Large Map Camera", bounds.Center(), farthestZoom);
    // Off until the large map is opened; the minimap's camera stays on.
    object.SetActive(false);
    auto& map = object.Add<LargeMapCamera>();
    map.zoomDamping = 12;
    map.moveDamping = 20;
    // `minZoom` is the least magnification and so the larger orthographic size, and `maxZoom` is
    // the smaller. The map starts at its farthest view.
    map.zoom = map.minZoom = farthestZoom;
    map.maxZoom = kClosestZoom;
    // The limits are the same at both ends of the zoom. `bounds` is in (x, z), so its y bounds the
    // map's bottom and top.
    map.zoomInLeftLimit = map.zoomOutLeftLimit = bounds.min.x;
    map.zoomInRightLimit = map.zoomOutRightLimit = bounds.max.x;
    map.zoomInBottomLimit = map.zoomOutBottomLimit = bounds.min.y;
    map.zoomInTopLimit = map.zoomOutTopLimit = bounds.max.y;
    map.moveInput = "Map Move";
    map.moveInputModifier = "Map Grab";
    map.zoomInput = "Map Zoom";
}

// The marker gets a carrier object of its own, which takes the place's position but not its
// rotation.
void Mark(SceneObject& scene, const Place& place, MapSymbol symbol) {
    AddMapMarker(scene.AddChild(place.name + " On Map", place.pose.position), symbol);
}

}  // namespace

void AddMaps(SceneObject& scene, Rect bounds) {
    SceneObject& pin = scene.AddChild("Player Pin");
    // Without a player the pin is still made, but has nobody to follow.
    if (const auto player = scene.GetInChildren<PlayerController>(Include::Inactive))
        pin.Add<MinimapPlayerPin>().walker = player->Owner();
    AddPlayerArrow(pin);

    auto& minimap = AddMapCamera(scene, "Minimap Camera", bounds.Center(), kMinimapReach).Add<MinimapCamera>();
    minimap.followOffset = kUp * kCameraHeight;
    minimap.rotationOffset = kLookingDown;

    // The size is half the view's height, so a wide ground is first divided by the view's aspect.
    // For 1200 by 800 m: the larger of 800 and 1200 / 1.2 = 1000, times 1.05, halved, is 525.
    const float farthestZoom = kMargin * std::max(bounds.Size().y, bounds.Size().x / kViewAspect) / 2;
    AddLargeMapCamera(scene, bounds, farthestZoom);
    // Lets markers grow with the farthest view, so that they stay readable on large ground: 525 /
    // 290 gives about 1.8 in place of the 1.5 set by `AddMarker`. A marker added after this loop
    // keeps its own limit.
    for (const Ref<MinimapMarker> marker : scene.GetAllInChildren<MinimapMarker>(Include::Inactive)) {
        marker->maxSize = farthestZoom / kMarkerZoom;
    }
}

// The places must be marked before `AddMaps`, or their markers would miss the rescaling.
void AddCityMaps(SceneObject& scene) {
    const City::CityPlan& plan = City::CityPlan::Get();
    Mark(scene, plan.lot, MapSymbol::Lot);
    Mark(scene, plan.bazaar, MapSymbol::Bazaar);
    Mark(scene, plan.showroom, MapSymbol::Showroom);
    Mark(scene, plan.garage, MapSymbol::Garage);
    for (const Place& bank : plan.banks) Mark(scene, bank, MapSymbol::Bank);
    for (const Place& station : plan.fuelStations) Mark(scene, station, MapSymbol::Fuel);
    for (const Place& house : plan.houses) Mark(scene, house, MapSymbol::House);
    for (const Place& yacht : plan.yachts) Mark(scene, yacht, MapSymbol::Yacht);
    AddMaps(scene, plan.bounds);
}

void AddHighwayMaps(SceneObject& scene) {
    const Highway::HighwayPlan& plan = Highway::HighwayPlan::Get();
    Mark(scene, plan.fuelStation, MapSymbol::Fuel);
    AddMaps(scene, plan.bounds);
}
