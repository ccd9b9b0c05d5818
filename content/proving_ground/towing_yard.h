#pragma once

class SceneObject;

/// A trailer to back up to and a spike strip to drive over, each with a marker from which to start.
void AddTowingYard(SceneObject& parent);
