/*
 * Adds the demo's component types and settings assets to the registry, together with a check for
 * the start of the game. The check runs later, in the EngineLoad phase, and stops the start with a
 * FatalError if a listed demo car has no template.
 */
#include "vehicle/demo/register.h"

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/scene/registry.h"
#include "vehicle/demo/demo.h"
#include "vehicle/demo/demo_aio.h"
#include "vehicle/demo/demo_assets.h"
#include "vehicle/demo/scene_selector.h"
#include "vehicle/demo/telemetry.h"
#include "vehicle/demo/teleporters.h"

namespace {

/// The demo cars' list as names, so that the start checks it without building the cars that it names.
struct DemoVehicleNames {
    std::string instanceId;
    std::vector<std::string> vehicles;

    static void Describe(TypeBuilder<DemoVehicleNames>& type) {
        type.Field("instanceId", &DemoVehicleNames::instanceId).Field("vehicles", &DemoVehicleNames::vehicles);
    }
};

void CheckDemoVehicles() {
    // The type's name is also the name of the resource, so the check reads the list that belongs
    // to Zolt_DemoVehicles.
    const std::string name = TypeOf<Zolt_DemoVehicles>().name;
    const auto file = Resources::Read<DemoVehicleNames>(name);
    const auto& templates = Registry::Current().templates;
    for (size_t i = 0; i < file.vehicles.size(); ++i) {
        // Only presence counts, so a car listed twice passes. The first missing name ends the
        // check, and its position goes into the message: the third entry is reported as
        // /vehicles/2.
        if (std::ranges::count(templates, file.vehicles[i], &Registry::NamedTree::name) > 0) continue;
        throw FatalError(fmt::format("{}: at /vehicles/{}: there is no template named {}",
                                     (Resources::Directory() / (name + ".json")).string(), i, file.vehicles[i]));
    }
}

}  // namespace

void RegisterVehicleDemo(Registry& registry) {
    registry.AddTypes<Zolt_Demo, Zolt_DemoStand, Zolt_DemoAIO, Zolt_DemoVehicles>();
    registry.AddTypes<Zolt_Telemetry, Zolt_Teleporter, Zolt_TransportOnTrigger, Zolt_UI_SceneSelector>();
    registry.AddAsset<Zolt_DemoScenes>("Zolt_DemoScenes");
    registry.AddAsset<Kel_DemoScenes>("Kel_DemoScenes");
    // Put off to a hook because the check looks through the templates of the current registry, not
    // those of the one passed in here.
    registry.AddStartupHook(StartupPhase::EngineLoad, CheckDemoVehicles);
}
