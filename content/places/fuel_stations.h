#pragma once

class SceneObject;
struct FuelStationPlan;

/// The marked spot between a station's pumps.
void AddRefuelArea(SceneObject& scene, const FuelStationPlan& station);
/// One at each of the city's stations.
void AddCityRefuelAreas(SceneObject& scene);
