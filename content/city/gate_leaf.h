#pragma once

#include "content/city/city_plan.h"

class SceneObject;

namespace City {

/// Adds the leaf, closed, with its mesh and its collider, as a child of an object that is not turned.
SceneObject& AddGateLeaf(SceneObject& parent, const GateLeaf& leaf);

}  // namespace City
