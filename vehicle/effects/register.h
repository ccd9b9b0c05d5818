/*
 * Declares the one call that registers the vehicle effects.
 */
#pragma once

class Registry;

void RegisterVehicleEffects(Registry& registry);
