/*
 * When the scene starts, copies the first listed vehicle that has the player in it to the start
 * point's world pose, or does nothing if none has.
 */
#include "game/flow/highway_scene_manager.h"

void HighwaySceneManager::OnStart() {
    const auto driven = std::ranges::find_if(vehicles, [](Ref<PlayerVehicle> car) { return car->PlayerInVehicle(); });
    if (driven != vehicles.end()) (*driven)->Owner().Copy(startPoint->WorldPose());
}

void HighwaySceneManager::Describe(TypeBuilder<HighwaySceneManager>& type) {
    type.ExecutionOrder(1)
        .Field("startPoint", &HighwaySceneManager::startPoint)
        .Field("vehicles", &HighwaySceneManager::vehicles);
}
