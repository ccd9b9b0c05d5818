/*
 * Sets up the player's camera rig, with a separate lens that carries the camera and the listener,
 * and puts the fixed and cinematic cameras beside it in the scene.
 */
#include "content/cars/follow_camera.h"

#include "content/places/map_markers.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "vehicle/camera/spectator_cameras.h"
#include "vehicle/camera/vehicle_camera.h"

void AddVehicleCamera(SceneObject& scene) {
    SceneObject& rig = scene.AddChild("Zolt_Camera");
    SceneObject& lens = rig.AddChild("Lens");
    // Switched off before the listener and the camera are added, so neither works yet.
    lens.SetActive(false);
    lens.Add<AudioListener>();
    auto& camera = lens.Add<Camera>();
    camera.cullingMask = WorldLayers();
    rig.Add<Zolt_Camera>().actualCamera = camera;

    scene.AddChild("Fixed Camera").Add<Zolt_FixedCamera>();
    scene.AddChild("Cinematic Camera")
        .Add<Zolt_CinematicCamera>()
        .Owner()
        .AddChild("Lens")
        .Add<Zolt_FOVForCinematicCamera>();
}
