#include "content/proving_ground/proving_ground.h"

#include "content/cars/drivable_car.h"
#include "content/places/scene_services.h"
#include "content/proving_ground/test_track.h"
#include "game/flow/scene_controller.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/drivetrain/engine.h"

namespace {

DrivableCar AddReferenceCar(SceneObject& root) {
    DrivableCar car = BuildPlayerCar(root.AddChild("Reference Car"), FindCarModel("saloon"), "reference-car");
    root.AddChild("Zolt_SceneManager").Add<Zolt_SceneManager>().RegisterPlayer(car.gear.car, true, true);
    return car;
}

}  // namespace

void BuildProvingGround(SceneObject& root) {
    root.AddChild("Scene Controller").Add<SceneController>();
    AddTestTrack(root.AddChild("Track"));
    AddReferenceCar(root);
    AddSceneServices(root);
}
