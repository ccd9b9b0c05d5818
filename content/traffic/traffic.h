#pragma once

class SceneObject;

// Each adds the scene's routes and the cars that drive them, as assets/traffic.json says. They must come after the
// player's cars, which the game expects to find first.

void AddCityTraffic(SceneObject& scene);
void AddHighwayTraffic(SceneObject& scene);

/// Leaves cars along the city's kerbs, in a share of the spaces that its plan sets aside. They are scenery: solid,
/// and with nothing that runs.
void AddParkedCars(SceneObject& scene);
