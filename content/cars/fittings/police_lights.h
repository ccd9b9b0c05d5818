#pragma once

#include "content/cars/car_accessories.h"

/// Gives the object that `BuildCarSiren` built on its strobes and its wail, switched off. It must be inside a car.
void FitPoliceLights(SceneObject& object, const CarSiren& siren);
