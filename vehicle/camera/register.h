/*
 * Declares the registration call for the camera components.
 */
#pragma once

class Registry;

void RegisterVehicleCameras(Registry& registry);
