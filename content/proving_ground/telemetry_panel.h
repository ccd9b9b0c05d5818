#pragma once

class SceneObject;

/// Makes `root` a canvas of its own, under the HUD, that lists the state of the player's car.
void BuildTelemetryPanel(SceneObject& root);
