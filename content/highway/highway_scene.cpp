#include "content/highway/highway_scene.h"

#include "content/cars/drivable_car.h"
#include "content/character/player.h"
#include "content/highway/highway_parts.h"
#include "content/places/scene_services.h"
#include "content/traffic/traffic.h"
#include "engine/scene/scene_object.h"
#include "engine/weather/weather_system.h"
#include "game/flow/scene_controller.h"

namespace Highway {
namespace {

void BuildScenery(const Site& world) {
    const HighwayPlan& plan = HighwayPlan::Get();
    BuildRoad(world, plan);
    BuildStructures(world, plan);
    BuildCountry(world, plan);
}

}  // namespace

void BuildScene(SceneObject& root) {
    const HighwayPlan& plan = HighwayPlan::Get();
    root.AddChild("Scene Controller").Add<SceneController>().isHighwayScene = true;
    root.AddChild("Weather").Add<WeatherSystem>();
    SceneObject& car = root.AddChild("Car", plan.start.position, plan.start.rotation);
    BuildPlayerCar(car, FindCarModel("coupe"), "highway-car");
    AddSeatedPlayer(root, car);
    AddSceneServices(root);
    AddHighwayTraffic(root);
    Scenery::Shared("Highway/Scenery", BuildScenery).AddTo(root.AddChild("Scenery"));
}

}  // namespace Highway
