#pragma once

#include "content/sounds/signal.h"
#include "engine/scene/resources.h"

enum class EngineLoad { Pulling, Overrun };

/// What gives one kind of engine its character.
struct EngineVoice {
    std::string name;
    /// How hard each cylinder's pulse arrives, in firing order. Uneven ones burble.
    std::vector<float> cylinders;
    float pipeLength = 2.5f;        ///< Metres.
    std::vector<float> resonances;  ///< Of the silencer, in Hz.
    float brightness = 2000;        ///< The silencer cuts what lies above this many Hz, under load.
    float rasp = 0.3f;              ///< The share of each pulse that is turbulence.
    float clatter = 0.1f;           ///< The valve gear's level against the exhaust's.

    /// A loop of this engine at a steady speed. Both loads of one speed are in phase, and can be cross-faded.
    Signal Synthesise(float rpm, EngineLoad load) const;

    static void Describe(TypeBuilder<EngineVoice>& type);
};

/// assets/engine_voices.json. The first voice is that of the vehicle settings' default clips.
struct EngineVoices final : Asset {
    static constexpr const char* kAssetName = "engine_voices";

    std::vector<EngineVoice> voices;

    static const EngineVoice& Default();
    /// Throws a `FatalError` if there is none of that name.
    static const EngineVoice& Named(std::string_view name);

    static void Describe(TypeBuilder<EngineVoices>& type);
};
