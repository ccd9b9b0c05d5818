#pragma once

#include "content/city/city_plan.h"

class SceneObject;

namespace City {

/// A child with the leaf's mesh and collider, at its closed pose.
SceneObject& AddGateLeaf(SceneObject& parent, const GateLeaf& leaf);

}  // namespace City
