#include "content/places/lot.h"

#include "content/cars/player_cars.h"
#include "content/character/footsteps.h"
#include "content/character/player.h"
#include "content/city/city_plan.h"
#include "game/player/saved_pose.h"

void AddPlayerAndStarterCar(SceneObject& scene) {
    const City::CityPlan& plan = City::CityPlan::Get();
    auto& world = scene.AddChild("Playable Area").Add<PlayableArea>();
    world.area = plan.bounds;
    world.lowestGround = City::kSeaLevel;

    AddPlayerVehicle(scene, PlayerCars::Get().starter, plan.lot.starterCar);
    // The city's pavements are paved, and its carriageways lie a kerb below them.
    AddPlayer(scene, plan.lot.playerStart).Get<Footsteps>()->carriagewayBelow = City::kRoadLevel / 2;
}
