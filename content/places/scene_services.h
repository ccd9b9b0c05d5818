#pragma once

class SceneObject;

/// What every scene that is played needs, whatever its scenery: the managers and the HUD.
void AddSceneServices(SceneObject& scene);
