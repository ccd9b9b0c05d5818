#pragma once

#include "engine/scene/scene_object.h"

// Both put something onto the ground at `offset` from the target: metres to its right, and ahead of it.

/// The walker faces the target.
void TeleportWalker(SceneObject& walker, const SceneObject& target, Vec2 offset);
/// The car takes the target's heading, at rest.
void TeleportCar(SceneObject& car, const SceneObject& target, Vec2 offset);
