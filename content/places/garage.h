#pragma once

class SceneObject;

/// The tuning garage's trigger, display spot and cameras. The scene's services must be there already.
void AddGarage(SceneObject& scene);
