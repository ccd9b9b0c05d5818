/*
 * Builds the row of drive-in bays and the screens that two of them open. AddPaddock makes each bay
 * with AddBay and then adds the component that gives it its function; the car selector and the
 * scene menu also get a dialog on a canvas of their own, which a Zolt_DemoStand on the bay refers
 * to. Buttons reach the vehicle layer through handlers bound by name. The list of demo cars serves
 * both the selector's buttons and the templates, so the two offer the same cars.
 */
#include "content/proving_ground/paddock.h"

#include "content/cars/drivable_car.h"
#include "content/materials.h"
#include "content/meshes/mesh_builder.h"
#include "content/palette.h"
#include "content/places/markers.h"
#include "content/proving_ground/telemetry_panel.h"
#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "vehicle/addons/gas_station.h"
#include "vehicle/core/zolt.h"
#include "vehicle/customization/showroom.h"
#include "vehicle/demo/demo.h"
#include "vehicle/demo/demo_aio.h"
#include "vehicle/demo/demo_assets.h"
#include "vehicle/demo/scene_selector.h"
#include "vehicle/demo/teleporters.h"
#include "vehicle/effects/repair_station.h"
#include "vehicle/ui/labels.h"

using namespace UiKit;

namespace {

/// In the order of assets/Zolt_DemoVehicles.json.
constexpr std::array kDemoCars{"hatchback", "saloon", "estate", "pickup", "van", "coupe"};

// The first bay's centre. Its gantry starts at x = 155, clear of the trials, which end at x = 130.
constexpr Vec3 kFirstBay{160, 0, -330};
// The beam of a gantry is 10 wide, so this leaves 6 between neighbours.
constexpr float kBayPitch = 16;
constexpr Vec3 kBaySize{8, 4.5f, 8};

/// A gantry to drive under, with a ring on the ground and a sign on top.
SceneObject& AddBay(SceneObject& paddock, std::string name, const LocalizedString& text, std::string_view icon,
                    Color color) {
    // The number of children already there gives the place: the first bay stands at x = 160, the
    // second at 176, the sixth at 240. Add nothing but bays directly to the paddock, or the next
    // bay moves along by one pitch.
    const Vec3 position = kFirstBay + kRight * (kBayPitch * static_cast<float>(paddock.ChildCount()));
    SceneObject& bay = AddTriggerBox(paddock, std::move(name), {position, AngleAxis(180, kUp)}, kBaySize);
    AddGroundMarker(bay, color, kBaySize.x / 2 - 0.4f);
    // The vehicle layer's own label turns the sign with the driver's camera.
    SceneObject& sign = WorldSign(bay, text, icon, kUp * (kBaySize.y + 0.8f), color);
    sign.Get<Canvas>()->faceCamera = false;
    sign.Add<Zolt_UI_3DText>();

    constexpr Vec3 kPost{0.5f, kBaySize.y, 0.5f};
    MeshBuilder gantry;
    for (const float side : {-1.0f, 1.0f}) {
        // The posts stand just outside the trigger: their centres are at 4.5 to either side and
        // their inner faces at 4.25, while the trigger ends at 4.
        const Vec3 foot = kRight * (side * (kBaySize.x / 2 + kPost.x));
        gantry.Paint(Palette::kChalk).Block(foot, kPost);
        gantry.Paint(color).Block(foot, {0.7f, 1, 0.7f});
        // A box collider is centred on its object while Block builds up from its foot, hence the
        // lift by half the height. Only the posts are solid; the beam is just drawn.
        bay.AddChild("Post", foot + kUp * (kPost.y / 2)).Add<BoxCollider>().SetSize(kPost);
    }
    gantry.Paint(color).Block(kUp * kBaySize.y, {kBaySize.x + 2, 0.6f, 0.7f});
    MeshRenderer::AddTo(bay.AddChild("Gantry"), gantry.Build(), {Materials::Matte()});
    return bay;
}

/// The regions of the HUD over again, on a canvas of their own.
HudLayout AddOverlay(SceneObject& scene, std::string name) {
    // A second, separate layout, so what is added to it does not disturb the HUD's own regions.
    // The sort order of -1 keeps it under the HUD.
    const HudLayout overlay = BuildHudLayout(scene);
    overlay.canvas.SetName(std::move(name));
    overlay.canvas.Get<Canvas>()->sortOrder = -1;
    return overlay;
}

void AddCarSelector(SceneObject& scene, SceneObject& bay) {
    // The buttons below are bound to this component, so it has to exist before them.
    auto& demo = bay.Add<Zolt_Demo>();
    const Dialog dialog = AddDialog(AddOverlay(scene, "Car Selector Screen").dialog, "Car Selector Dialog", "demo.cars",
                                    "directions_car");
    bay.Add<Zolt_DemoStand>().panel = dialog.root;

    SceneObject& grid = Grid(dialog.body, "Cars", {158, Theme::kControlHeight}, 2);
    int index = 0;
    // A std::string, because + cannot join two C strings for the keys and names below.
    for (const std::string id : kDemoCars) {
        Button& button = TextButton(grid, "demo.car." + id);
        button.Owner().SetName("Select " + id);
        // The index is the car's place in kDemoCars, so "pickup" selects 3. Bind this before
        // Spawn, which acts on the selection.
        button.onClick.Bind(demo, "SelectVehicle", index++);
        button.onClick.Bind(demo, "Spawn");
    }
    TextButton(dialog.buttons, "demo.restart", Look::Secondary, "replay").onClick.Bind(demo, "RestartScene");
    TextButton(dialog.buttons, "demo.quit", Look::Danger).onClick.Bind(demo, "Quit");
}

// Each button gets a selector of its own to hold its destination, so call this once per button.
void LeadTo(Button& button, Zolt_UI_SceneSelector::DemoScene scene) {
    auto& selector = button.Owner().Add<Zolt_UI_SceneSelector>();
    selector.demoScene = scene;
    button.onClick.Bind(selector, "OnClick");
}

void AddSceneMenu(SceneObject& scene, SceneObject& bay) {
    const HudLayout overlay = AddOverlay(scene, "Scene Menu Screen");
    auto& menu = overlay.canvas.Add<Zolt_DemoAIO>();

    // The dialog goes inside a column of its own, so that `menu` can refer to the content apart
    // from the back button and the loading sign, which lie in other regions of the overlay.
    menu.content = Column(overlay.dialog, "Content");
    const Dialog dialog = AddDialog(*menu.content, "Scene Menu Dialog", "demo.scenes", "map");
    bay.Add<Zolt_DemoStand>().panel = dialog.root;
    menu.credits =
        Paragraph(dialog.body, LocalizedString("demo.credits").With("version", std::string(Zolt_Version::version)))
            .Owner();
    LeadTo(TextButton(dialog.buttons, "demo.city", Look::Primary), Zolt_UI_SceneSelector::DemoScene::City);

    Button& back = TextButton(overlay.leftControls, "demo.back", Look::Glass, "arrow_back");
    RectOf(back).Place(Anchor::kTopLeft, {0, Theme::kControlHeight});
    LeadTo(back, Zolt_UI_SceneSelector::DemoScene::AIO);
    menu.back = back.Owner();
    // The back button and the loading sign both start hidden; `menu` keeps references to them
    // through which they can be shown.
    menu.back->SetActive(false);

    menu.loading = Pill(overlay.modal, "Loading");
    Label(*menu.loading, "demo.loading");
    menu.loading->SetActive(false);
}

}  // namespace

// The order of the calls to AddBay is the order of the bays along x, so a new one in the middle
// shifts those after it. The two arrival points are children of the scene and not of the paddock,
// where they would count as bays.
void AddPaddock(SceneObject& scene) {
    SceneObject& paddock = scene.AddChild("Paddock");
    AddBay(paddock, "Teleporter", "demo.teleporter", "flag", Theme::kInfo).Add<Zolt_Teleporter>().spawnPoint =
        scene.AddChild("Start Line");

    auto& loop = AddBay(paddock, "Flying Teleporter", "demo.flying_teleporter", "fast_forward", Theme::kDanger)
                     .Add<Zolt_TransportOnTrigger>();
    loop.transportToHere = scene.AddChild("Flying Start", {0, 0, 1000});
    // The car is moved 1000 up the straight with neither its velocity nor its rotation reset, for
    // a start at speed.
    loop.resetVelocity = loop.resetRotation = false;

    // One bay with two services, which share its trigger box.
    SceneObject& pits = AddBay(paddock, "Gas Station", "demo.free_fuel", "local_gas_station", Theme::kMoney);
    pits.Add<Zolt_GasStation>();
    pits.Add<Zolt_RepairStation>();

    AddBay(paddock, "Tuning Station", "garage.marker", "build", Theme::kAccent).Add<Zolt_CustomizationStation>();
    AddCarSelector(scene, AddBay(paddock, "Car Selector", "demo.cars", "directions_car", Theme::kAccent));
    AddSceneMenu(scene, AddBay(paddock, "Scene Menu", "demo.scenes", "map", Theme::kTextMuted));
}

void RegisterPaddockTemplates(Registry& registry) {
    registry.AddTemplate("Telemetry", BuildTelemetryPanel);
    for (const std::string id : kDemoCars) {
        // The id is captured by value, since the loop's string is gone by the time a template is
        // built. The saloon's template is "Demo Car/saloon".
        registry.AddTemplate("Demo Car/" + id,
                             [id](SceneObject& root) { BuildPlayerCar(root, FindCarModel(id), "demo-" + id); });
    }
}
