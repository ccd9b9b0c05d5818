/*
 * Builds the tuning hall around one display spot: a showroom component, an orbiting camera, four
 * fixed cameras for the menu's panels, and the trigger outside. The menu and the driving camera
 * are not made here but found in the scene, inactive ones included, so they must exist first. The
 * cameras hang under the display spot and are therefore placed relative to the car on show. Their
 * rigs start inactive and wait to be switched on.
 */
#include "content/places/garage.h"

#include "content/city/city_plan.h"
#include "content/places/map_markers.h"
#include "content/places/markers.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "vehicle/camera/showroom_camera.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/customization/look_buttons.h"
#include "vehicle/customization/menu.h"
#include "vehicle/customization/showroom.h"

namespace {

constexpr float kFieldOfView = 42;
/// Every lens looks this many degrees below its subject, which lifts the car clear of the menu.
constexpr float kLensDip = 5.5f;
// The panel cameras take this plus one, so the two kinds do not tie when both are active.
constexpr int kOrbitPriority = 10;
/// The showroom camera's heading for a decal on the front, the back, the left and the right.
constexpr std::array kDecalViews{165.0f, 15.0f, 90.0f, -90.0f};

// Takes a bare rig and hangs the real camera under it as a child, so the dip is added to whatever
// way the rig is turned. It returns the rig, since that is what gets switched on and off.
SceneObject& AddLens(SceneObject& rig, int priority) {
    rig.SetActive(false);
    auto& camera = rig.AddChild("Lens", {}, FromEuler(kLensDip, 0, 0)).Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.priority = priority;
    camera.cullingMask = WorldLayers();
    return rig;
}

/// Both points are in the displayed car's space.
SceneObject& AddPanelCamera(SceneObject& spot, std::string name, Vec3 eye, Vec3 subject) {
    return AddLens(spot.AddChild(std::move(name), eye, LookRotation(subject - eye)), kOrbitPriority + 1);
}

// The listener sits on the rig and so shares its inactive state. The target is 0.8 m over the
// spot, so that the camera circles the car's body and not the floor.
Zolt_ShowroomCamera& AddOrbitCamera(SceneObject& spot) {
    SceneObject& rig = AddLens(spot.AddChild("Showroom Camera"), kOrbitPriority);
    rig.Add<AudioListener>();
    auto& orbit = rig.Add<Zolt_ShowroomCamera>();
    orbit.target = spot.AddChild("Camera Target", kUp * 0.8f);
    orbit.distance = 7.2f;
    orbit.orbitY = 15;
    return orbit;
}

// Needs the orbit camera to exist, because the decal buttons are bound to it.
void AimMenu(Zolt_UI_Customizer& menu, SceneObject& spot, Zolt_ShowroomCamera& orbit) {
    menu.paintsCamera = AddPanelCamera(spot, "Paint Camera", {4.4f, 2.1f, 5}, {0, 0.7f, 0.2f});
    menu.wheelsCamera = AddPanelCamera(spot, "Wheel Camera", {-6.3f, 1.1f, 2.6f}, {0, 0.65f, 0.2f});
    menu.customizationCamera = AddPanelCamera(spot, "Suspension Camera", {3.6f, 1, 6.2f}, {0, 0.65f, 0.2f});
    menu.spoilersCamera = AddPanelCamera(spot, "Spoiler Camera", {-4, 2.7f, -6}, {0, 0.85f, -0.5f});
    // Each button's `location` is an index into `kDecalViews`: 0 turns the camera to 165 degrees,
    // 2 to 90. An index beyond the four views makes `at` throw while the scene is being built.
    for (const auto side : menu.decals->GetAllInChildren<Zolt_UI_DecalSetLocation>()) {
        side->Owner().Get<Button>()->onClick.Bind(orbit, "TurnTo", kDecalViews.at(side->location));
    }
}

void AddTrigger(SceneObject& garage, const City::GaragePlan& plan) {
    SceneObject& area = AddTriggerBox(garage, "Garage Trigger", plan.trigger.pose, plan.trigger.size);
    SceneObject& marker = area.AddChild("Marker");
    // The ring stands for the trigger, which is hidden with it while a car is in the hall.
    AddGroundMarker(marker, plan.accent, plan.trigger.size.x / 2);
    AddMarkerLabel(marker, "garage.marker", "build", plan.accent);
    // The component is handed the marker, which holds both the ring and the label, and not the
    // area that it sits on itself.
    area.Add<Zolt_CustomizationTrigger>().trigger = marker;
}

}  // namespace

void AddGarage(SceneObject& scene) {
    const City::GaragePlan& plan = City::CityPlan::Get().garage;
    // The result is dereferenced at once, so a scene without the menu cannot get a garage.
    Zolt_UI_Customizer& menu = *scene.GetInChildren<Zolt_UI_Customizer>(Include::Inactive);
    SceneObject& garage = scene.AddChild("Tuning Garage");
    SceneObject& spot = garage.AddChild("Display Spot", plan.displaySpot.position, plan.displaySpot.rotation);

    auto& showroom = spot.Add<Zolt_CustomizationDemo>();
    showroom.location = spot;
    showroom.modificationCanvas = menu.Owner();
    showroom.TavrinCamera = scene.GetInChildren<Zolt_Camera>(Include::Inactive);
    showroom.showroomCamera = AddOrbitCamera(spot);
    AimMenu(menu, spot, *showroom.showroomCamera);
    AddTrigger(garage, plan);
}
