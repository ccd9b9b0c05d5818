/*
 * Assembles the playable side of the highway scene in one pass: flow control, weather, services,
 * the player's car templates, the player, fuel, maps and sound. The maps must follow the player,
 * whom they look up.
 */
#include "content/places/highway_life.h"

#include "content/cars/player_cars.h"
#include "content/character/player.h"
#include "content/places/fuel_stations.h"
#include "content/places/maps.h"
#include "content/places/scene_services.h"
#include "content/places/soundscape.h"
#include "game/flow/highway_scene_manager.h"
#include "game/flow/scene_controller.h"

void AddHighwayLife(SceneObject& scene, const Pose& startPoint, const FuelStationPlan& fuelStation) {
    constexpr Pose kBesideTheCar{{2.5f, 0, 0}};
    scene.AddChild("Scene Controller").Add<SceneController>().isHighwayScene = true;
    AddWeather(scene);
    AddSceneServices(scene);

    auto& manager = scene.AddChild("Highway Scene Manager").Add<HighwaySceneManager>();
    manager.startPoint = scene.AddChild("Start Point", startPoint.position, startPoint.rotation);
    manager.vehicles = PlayerVehicleTemplates();
    // The offset is applied in the start point's own frame: unrotated at (10, 0, 0), it puts the
    // player at (12.5, 0, 0).
    AddPlayer(scene, startPoint * kBesideTheCar);
    AddRefuelArea(scene, fuelStation);
    AddHighwayMaps(scene);
    AddCountrySoundscape(scene);
}
