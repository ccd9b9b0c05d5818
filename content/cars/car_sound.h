#pragma once

#include <string_view>

class SceneObject;

/// How a car's engine is played.
enum class EngineSoundKind {
    Layers,       ///< By the audio part's own four layers.
    Synthesised,  ///< More finely, with a rev limiter, and differently in the cabin.
};

/// Gives a car that is being built, and has its engine already, its audio part with every sound.
/// `engineVoice` is a name from assets/engine_voices.json.
void FitCarSound(SceneObject& car, std::string_view engineVoice, EngineSoundKind kind = EngineSoundKind::Layers);
