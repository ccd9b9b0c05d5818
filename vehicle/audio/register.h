/*
 * Declares the call that registers the vehicle's audio component types.
 */
#pragma once

class Registry;

void RegisterVehicleAudio(Registry& registry);
