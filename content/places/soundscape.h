#pragma once

class SceneObject;

/// The city's sound: the busy streets downtown, a calmer town around them, the park and the harbour.
void AddCitySoundscape(SceneObject& scene);
/// Open country, with the city far off.
void AddCountrySoundscape(SceneObject& scene);
