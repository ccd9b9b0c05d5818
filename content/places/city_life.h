#pragma once

class SceneObject;

/// Everything in the city that moves or can be used, at the places that its plan leaves for it.
void AddCityLife(SceneObject& scene);
