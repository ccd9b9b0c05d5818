#pragma once

class SceneObject;

/// The proving ground's scenery. Behind z = -300 it takes up x from -130 to 130, and leaves the rest free.
/// Empty objects mark where to put a car, facing the trial: "Slope" (on it, facing uphill), "Wall Run-up", "Low Ramp",
/// "High Ramp", and "Asphalt Strip", "Grass Strip", "Dirt Strip" and "Sand Strip" (on them).
void AddTestTrack(SceneObject& parent);
