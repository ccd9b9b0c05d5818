#include "content/cars/follow_camera.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "vehicle/camera/spectator_cameras.h"
#include "vehicle/camera/vehicle_camera.h"

void AddVehicleCamera(SceneObject& scene) {
    SceneObject& rig = scene.AddChild("Zolt_Camera");
    SceneObject& lens = rig.AddChild("Lens");
    lens.SetActive(false);
    lens.Add<AudioListener>();
    rig.Add<Zolt_Camera>().actualCamera = lens.Add<Camera>();

    scene.AddChild("Fixed Camera").Add<Zolt_FixedCamera>();
    scene.AddChild("Cinematic Camera")
        .Add<Zolt_CinematicCamera>()
        .Owner()
        .AddChild("Lens")
        .Add<Zolt_FOVForCinematicCamera>();
}
