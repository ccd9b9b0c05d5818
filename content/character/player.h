#pragma once

#include "engine/scene/scene_object.h"

/// The walking character with its cameras, and the service that lets it into cars.
SceneObject& AddPlayer(SceneObject& scene, const Pose& pose);

/// The same, but starting at the wheel of that player car with its engine running, and leaving no pose in the save.
SceneObject& AddSeatedPlayer(SceneObject& scene, SceneObject& car);
