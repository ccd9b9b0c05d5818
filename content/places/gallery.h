#pragma once

class SceneObject;

/// The bazaar's points, the lot's slots with a new player's first car, and the managers of both.
void AddGallery(SceneObject& scene);
