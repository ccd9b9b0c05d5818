#pragma once

class SceneObject;

/// What every scene that is played needs, whatever its scenery: the managers and the HUD.
void AddSceneServices(SceneObject& scene);
/// The weather and the time of day, which the city and the highway share through the save.
void AddWeather(SceneObject& scene);
