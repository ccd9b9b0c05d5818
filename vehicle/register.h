/*
 * Declares the single call that registers all the vehicle areas.
 */
#pragma once

class Registry;

void RegisterVehicle(Registry& registry);
