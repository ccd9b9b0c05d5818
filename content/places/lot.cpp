#include "content/places/lot.h"

#include "content/cars/drivable_car.h"
#include "content/character/player.h"
#include "content/city/city_plan.h"
#include "game/player/saved_pose.h"

namespace {

constexpr const char* kStarterModel = "hatchback";
constexpr const char* kStarterIdentifier = "6f1d2c84-3b7a-4e59-9a10-c52e8d47b6f3";

}  // namespace

void AddPlayerAndStarterCar(SceneObject& scene) {
    const City::CityPlan& plan = City::CityPlan::Get();
    auto& world = scene.AddChild("Playable Area").Add<PlayableArea>();
    world.area = plan.bounds;
    world.lowestGround = City::kSeaLevel;

    const CarModel& model = FindCarModel(kStarterModel);
    const Pose& spot = plan.lot.starterCar;
    BuildPlayerCar(scene.AddChild(model.name, spot.position, spot.rotation), model, kStarterIdentifier);
    AddPlayer(scene, plan.lot.playerStart);
}
