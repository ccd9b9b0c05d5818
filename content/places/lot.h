#pragma once

class SceneObject;

/// The player, and the car that is theirs from the start. Add it before any other player car.
void AddPlayerAndStarterCar(SceneObject& scene);
