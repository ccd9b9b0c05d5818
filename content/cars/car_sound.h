#pragma once

#include "content/cars/car_model.h"

class SceneObject;

/// Gives a car that is being built, and has its engine already, its audio part with every sound.
/// `engineVoice` is a name from assets/engine_voices.json.
void FitCarSound(SceneObject& car, std::string_view engineVoice, EngineSoundKind kind = EngineSoundKind::Layers);
