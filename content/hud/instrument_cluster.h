#pragma once

class SceneObject;

/// A rev counter round the speed, between a wing for the fuel and lights and one for the gear and driving aids.
SceneObject& AddInstrumentCluster(SceneObject& region);
