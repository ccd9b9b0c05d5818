/*
 * Enters the game's own content in the registry: component types, the asset with the player's
 * cars, effect and paddock templates, and the scenes with their names. The scene builders are
 * handed over as functions and not called here. A startup hook gets both plans early, and the boot
 * scene, the one scene built in place, holds the bootloader and its warning about low memory.
 */
#include "content/register.h"

#include "content/cars/number_plate.h"
#include "content/cars/player_cars.h"
#include "content/cars/rear_view_mirror.h"
#include "content/character/footsteps.h"
#include "content/city/city_plan.h"
#include "content/city/city_scene.h"
#include "content/effects/effect_templates.h"
#include "content/highway/highway_plan.h"
#include "content/highway/highway_scene.h"
#include "content/hud/instrument_cluster.h"
#include "content/hud/save_notice.h"
#include "content/places/ambience.h"
#include "content/proving_ground/paddock.h"
#include "content/proving_ground/proving_ground.h"
#include "content/scenery/spinner.h"
#include "content/ui/ui_kit.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "game/flow/bootloader.h"

namespace {

void BuildBootScene(SceneObject& root) {
    SceneObject& boot = root.AddChild("Bootloader");
    auto& loader = boot.Add<Bootloader>();
    SceneObject& canvas = UiKit::Box(boot, "Canvas", Canvas::kReferenceSize);
    canvas.Add<Canvas>();
    const UiKit::Dialog warning = UiKit::AddModalDialog(canvas, "RamWarning", "boot.low_memory", "memory");
    UiKit::Paragraph(warning.body, "boot.low_memory_text", Theme::kBody);
    // Bound by name, so it must match the name under which the loader exposes its handler.
    UiKit::TextButton(warning.buttons, "common.close", UiKit::Look::Primary).onClick.Bind(loader, "CloseGame");
    // The loader needs this reference to reach the dialog, whose only button closes the game.
    loader.ramWarning = warning.root;
}

}  // namespace

void RegisterContent(Registry& registry) {
    registry.AddTypes<Spinner, SaveNotice, CabinViewShift, RearViewMirror, Footsteps, Ambience, NumberPlate>();
    registry.AddAsset<PlayerCars>(PlayerCars::kAssetName);
    RegisterEffectTemplates(registry);
    registry.AddScene("boot", BuildBootScene);
    registry.AddScene("city", City::BuildScene);
    registry.AddScene("highway", Highway::BuildScene);
    // Both plans are checked at the start, whichever scene it opens, and not when the player first drives there.
    registry.AddStartupHook(StartupPhase::EngineLoad, [] {
        // The results are not used; the calls are there for the checks that come with getting a
        // plan.
        City::CityPlan::Get();
        Highway::HighwayPlan::Get();
    });
    registry.AddScene("proving-ground", BuildProvingGround);
    RegisterPaddockTemplates(registry);
}
