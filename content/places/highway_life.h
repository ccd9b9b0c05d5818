#pragma once

#include "content/scenery/place.h"

class SceneObject;

/// All of the highway but its scenery and traffic: the services, the weather, the refuel area, and the player, whose
/// car appears at `startPoint`. There must be standing room 2.5 m to the right of that.
void AddHighwayLife(SceneObject& scene, const Pose& startPoint, const FuelStationPlan& fuelStation);
