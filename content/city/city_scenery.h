#pragma once

class SceneObject;

namespace City {

/// Adds all of the city that stands still: ground, buildings, colliders, lamps, signs and the map.
void AddScenery(SceneObject& parent);

}  // namespace City
