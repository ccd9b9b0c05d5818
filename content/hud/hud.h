#pragma once

class SceneObject;

/// Everything on the screen of a scene that is played.
void BuildHud(SceneObject& scene);
