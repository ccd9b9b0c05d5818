#pragma once

class SceneObject;

/// The player cars that are for sale, each with its purchase area.
void AddShowroomCars(SceneObject& scene);
