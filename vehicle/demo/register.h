/*
 * Declares the call that registers the demo's types, assets and start-up check.
 */
#pragma once

class Registry;

void RegisterVehicleDemo(Registry& registry);
