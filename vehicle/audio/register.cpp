/*
 * Adds the components that make a vehicle's sounds to the registry in one call.
 */
#include "vehicle/audio/register.h"

#include "engine/scene/registry.h"
#include "vehicle/audio/audio.h"
#include "vehicle/audio/corvane.h"
#include "vehicle/audio/corvane_bridge.h"

void RegisterVehicleAudio(Registry& registry) {
    registry.AddTypes<Zolt_Audio, Tarnwick::Corvane, Tarnwick::Zolt_Corvane2>();
}
