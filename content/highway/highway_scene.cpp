/*
 * Puts the highway together under one root: life and traffic are added to the root itself, while
 * the scenery is shared under a key and hangs from a child of its own.
 */
#include "content/highway/highway_scene.h"

#include "content/highway/highway_parts.h"
#include "content/places/highway_life.h"
#include "content/traffic/traffic.h"
#include "engine/scene/scene_object.h"

namespace Highway {
namespace {

void BuildScenery(const Site& world) {
    // The builder is handed only a site, so it fetches the shared plan itself.
    const HighwayPlan& plan = HighwayPlan::Get();
    BuildRoad(world, plan);
    BuildStructures(world, plan);
    BuildCountry(world, plan);
}

}  // namespace

void BuildScene(SceneObject& root) {
    const HighwayPlan& plan = HighwayPlan::Get();
    AddHighwayLife(root, plan.start, plan.fuelStation);
    AddHighwayTraffic(root);
    Scenery::Shared("Highway/Scenery", BuildScenery).AddTo(root.AddChild("Scenery"));
}

}  // namespace Highway
