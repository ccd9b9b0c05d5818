#pragma once

class SceneObject;

/// The camera for whichever car the player drives. It stays dark until there is one.
void AddVehicleCamera(SceneObject& scene);
