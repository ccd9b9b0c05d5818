#pragma once

#include "engine/scene/component.h"

// The map cameras, the player's arrow and a marker on every place. The player must be in the scene already.

void AddCityMaps(SceneObject& scene);
void AddHighwayMaps(SceneObject& scene);
/// Without places. `bounds` is the ground, in (x, z), that the large map covers.
void AddMaps(SceneObject& scene, Rect bounds);
