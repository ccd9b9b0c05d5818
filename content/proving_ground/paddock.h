#pragma once

class Registry;
class SceneObject;

/// A row of bays behind the start, right of the trials: the two teleporters, the free gas station, the car selector and
/// the scene menu. Call it with the scene's root.
void AddPaddock(SceneObject& scene);

/// The cars that the selector offers, and the telemetry panel.
void RegisterPaddockTemplates(Registry& registry);
