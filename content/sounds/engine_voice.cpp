#include "content/sounds/engine_voice.h"

#include <fmt/format.h>

#include "engine/core/guard.h"

namespace {

/// Long enough that the ear does not catch the repeat.
constexpr float kLoopSeconds = 1;
constexpr float kSpeedOfSoundInExhaust = 480;
constexpr float kPipeReflection = -0.22f;
/// No two combustions are alike. These are the spreads of their strength, and of their timing as a share of the gap.
constexpr float kStrengthJitter = 0.12f;
constexpr float kTimingJitter = 0.015f;
/// The intake and the panels ring with the firing's overtones, which are all that a phone's speaker can play of it.
constexpr float kBuzzFrequency = 1000;
constexpr float kBuzzQ = 0.7f;
/// A weak pulse has come the long way round the manifold, so it is also late.
constexpr float kLagOfWeakPulses = 0.25f;

struct LoadCharacter {
    float pulseDecay;  ///< As a share of the gap between two firings.
    float brightness;
    float drive;
    float level;
    float buzz;  ///< The level of the overtones, as a share of the whole's. The duller overrun needs more.
};

constexpr LoadCharacter kPulling{.pulseDecay = 0.22f, .brightness = 1, .drive = 2.2f, .level = 0.3f, .buzz = 0.55f};
constexpr LoadCharacter kOverrun{.pulseDecay = 0.3f, .brightness = 0.5f, .drive = 1, .level = 0.175f, .buzz = 0.75f};

/// A four-stroke cylinder fires once in two turns.
float CycleSeconds(float rpm) { return 120 / rpm; }

void AddFirings(Signal& exhaust, const EngineVoice& voice, int cycles, const LoadCharacter& character) {
    const int firings = cycles * static_cast<int>(voice.cylinders.size());
    const float gap = exhaust.Length() / static_cast<float>(firings);
    for (int i = 0; i < firings; ++i) {
        const float strength = voice.cylinders[i % voice.cylinders.size()];
        const float lag = (1 - strength) * kLagOfWeakPulses + exhaust.Random().Range(0.0f, 2 * kTimingJitter);
        const float gain = strength * (1 + exhaust.Random().Range(-kStrengthJitter, kStrengthJitter));
        exhaust.Puff((static_cast<float>(i + 1) + lag) * gap, gap * character.pulseDecay, gain, voice.rasp);
    }
}

void PassThroughExhaust(Signal& exhaust, const EngineVoice& voice, const LoadCharacter& character) {
    exhaust.Filter(Biquad::HighPass(45)).Pipe(2 * voice.pipeLength / kSpeedOfSoundInExhaust, kPipeReflection);
    for (const float frequency : voice.resonances) exhaust.Filter(Biquad::Resonance(frequency, 3, 2.2f));
    exhaust.Saturate(character.drive).Filter(Biquad::LowPass(voice.brightness * character.brightness));
}

Signal ValveClatter(Signal valves, int closings) {
    for (int i = 0; i < closings; ++i) {
        const float at = valves.Length() * (static_cast<float>(i) + 0.3f) / static_cast<float>(closings);
        valves.Puff(at, 0.0009f, valves.Random().Range(0.4f, 1.0f));
    }
    return valves.Filter(Biquad::BandPass(2600, 1.2f));
}

const std::vector<EngineVoice>& AllVoices() { return Resources::Load<EngineVoices>(EngineVoices::kAssetName)->voices; }

}  // namespace

Signal EngineVoice::Synthesise(float rpm, EngineLoad load) const {
    if (cylinders.empty() || pipeLength < 0.1f) {
        throw FatalError(fmt::format("{}.json: {} needs cylinders and a pipe", EngineVoices::kAssetName, name));
    }
    const LoadCharacter& character = load == EngineLoad::Pulling ? kPulling : kOverrun;
    const int cycles = static_cast<int>(std::ceil(kLoopSeconds / CycleSeconds(rpm)));
    Signal engine = Signal::Loop(static_cast<float>(cycles) * CycleSeconds(rpm), static_cast<uint64_t>(rpm));
    AddFirings(engine, *this, cycles, character);
    Signal buzz = engine;
    buzz.Filter(Biquad::BandPass(kBuzzFrequency, kBuzzQ)).Saturate(character.drive);
    PassThroughExhaust(engine, *this, character);
    const Signal valves = ValveClatter(engine.Layer(), cycles * static_cast<int>(cylinders.size()));
    engine.SetLevel(character.level).Mix(valves, clatter * kOverrun.level).Mix(buzz, character.buzz * character.level);
    return engine.Saturate(1).Filter(Biquad::HighPass(20)).SetLevel(character.level);
}

void EngineVoice::Describe(TypeBuilder<EngineVoice>& type) {
    // A pipe's echo and the filters' frequencies set the lengths of what is drawn: absurd ones exhaust the memory.
    type.Field("name", &EngineVoice::name)
        .Field("cylinders", &EngineVoice::cylinders)
        .With(Bounded{0, 2})
        .Field("pipeLength", &EngineVoice::pipeLength)
        .With(Bounded{0.1, 20})
        .Field("resonances", &EngineVoice::resonances)
        .With(Bounded{20, 20'000})
        .Field("brightness", &EngineVoice::brightness)
        .With(Bounded{100, 20'000})
        .Field("rasp", &EngineVoice::rasp)
        .With(Bounded{0, 2})
        .Field("clatter", &EngineVoice::clatter)
        .With(Bounded{0, 2});
}

const EngineVoice& EngineVoices::Default() { return AllVoices().at(0); }

const EngineVoice& EngineVoices::Named(std::string_view name) {
    const auto found = std::ranges::find(AllVoices(), name, &EngineVoice::name);
    if (found == AllVoices().end()) throw FatalError(fmt::format("{}.json: no voice is named {}", kAssetName, name));
    return *found;
}

void EngineVoices::Describe(TypeBuilder<EngineVoices>& type) { type.Field("voices", &EngineVoices::voices); }
