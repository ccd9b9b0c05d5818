/*
 * Assembles the developers' scene from its parts: the track, the player in a reference car, the
 * towing yard, the services that played scenes share, the maps, the paddock and the telemetry.
 */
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
#include "vehicle/audio/audio.h"
#include "vehicle/chassis/wheel_collider.h"

namespace {

/// The saloon, with the few parts that the game tunes put back to their defaults.
SceneObject& AddReferenceCar(SceneObject& scene) {
    SceneObject& car = scene.AddChild("Reference Car");
    const DrivableCar saloon = BuildPlayerCar(car, FindCarModel("saloon"), "reference-car");
    // BuildPlayerCar has to come first: the tilt and the audio are looked up among the parts it
    // made, and used without a check for null.
    Zolt_BodyTilt& tilt = *car.GetInChildren<Zolt_BodyTilt>();
    tilt.tiltMultiplier = 1;
    tilt.maxTiltAngle = 2;
    car.GetInChildren<Zolt_Audio>()->Reset();
    // The width is read from a default-made spec, so it follows the default if that changes.
    for (const Ref<Zolt_WheelCollider> wheel : saloon.gear.wheels) wheel->width = RunningGearSpec().wheelWidth;
    return car;
}

}  // namespace

void BuildProvingGround(SceneObject& root) {
    root.AddChild("Scene Controller").Add<SceneController>();
    AddTestTrack(root.AddChild("Track"));
    AddSeatedPlayer(root, AddReferenceCar(root));
    AddTowingYard(root.AddChild("Towing Yard"));
    AddSceneServices(root);
    // The maps cover 500 to each side of the origin: the paddock's bays are within, but the wall
    // at z = -700 is not.
    AddMaps(root, {Vec2(-500), Vec2(500)});
    AddPaddock(root);
    BuildTelemetryPanel(root.AddChild("Telemetry"));
}
