/*
 * Hands the camera components to the registry that the caller passes in. ChaseRig is a plain class
 * rather than a component and is not among them.
 */
#include "vehicle/camera/register.h"

#include "engine/scene/registry.h"
#include "vehicle/camera/exterior_cameras.h"
#include "vehicle/camera/showroom_camera.h"
#include "vehicle/camera/spectator_cameras.h"
#include "vehicle/camera/vehicle_camera.h"

void RegisterVehicleCameras(Registry& registry) {
    registry.AddTypes<Zolt_Camera, Zolt_Exterior_Cameras, Zolt_ShowroomCamera>();
    registry.AddTypes<Zolt_FixedCamera, Zolt_CinematicCamera, Zolt_FOVForCinematicCamera>();
}
