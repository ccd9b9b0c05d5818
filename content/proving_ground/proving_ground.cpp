#include "content/proving_ground/proving_ground.h"

#include "content/cars/drivable_car.h"
#include "content/character/player.h"
#include "content/places/maps.h"
#include "content/places/scene_services.h"
#include "content/proving_ground/paddock.h"
#include "content/proving_ground/telemetry_panel.h"
#include "content/proving_ground/test_track.h"
#include "content/proving_ground/towing_yard.h"
#include "game/flow/scene_controller.h"
#include "vehicle/addons/body_tilt.h"

void BuildProvingGround(SceneObject& root) {
    root.AddChild("Scene Controller").Add<SceneController>();
    AddTestTrack(root.AddChild("Track"));
    SceneObject& car = root.AddChild("Reference Car");
    BuildPlayerCar(car, FindCarModel("saloon"), "reference-car");
    car.GetInChildren<Zolt_BodyTilt>()->tiltMultiplier = 1;  // The default, as on all its other parts.
    AddSeatedPlayer(root, car);
    AddTowingYard(root.AddChild("Towing Yard"));
    AddSceneServices(root);
    AddMaps(root, {Vec2(-500), Vec2(500)});
    AddPaddock(root);
    BuildTelemetryPanel(root.AddChild("Telemetry"));
}
