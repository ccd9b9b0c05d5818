#include "content/cars/car_sound.h"

#include "content/sounds/sounds.h"
#include "vehicle/audio/audio.h"
#include "vehicle/audio/corvane.h"
#include "vehicle/audio/corvane_bridge.h"
#include "vehicle/drivetrain/engine.h"

namespace {

/// In the order of the audio part's layers. Each is loudest at the speed that its clips were made at.
struct LayerBand {
    float fromRpm;
    float clipRpm;
    float volume;
};

constexpr std::array kLayerBands{
    LayerBand{Sounds::kIdleRpm / 2, Sounds::kLowRpm, 0.6f},
    LayerBand{Sounds::kLowRpm, Sounds::kMediumRpm, 0.7f},
    LayerBand{Sounds::kMediumRpm, Sounds::kHighRpm, 0.8f},
    LayerBand{0, Sounds::kIdleRpm, 0.55f},
};

constexpr std::array kSynthesisedRpms{Sounds::kIdleRpm,   1500.0f, Sounds::kLowRpm, 3300.0f,
                                      Sounds::kMediumRpm, 5500.0f, Sounds::kHighRpm};
constexpr float kSynthesisedVolume = 0.85f;
constexpr float kCabinVolume = 0.75f;
constexpr float kCabinMuffledAbove = 650;
/// The default would be lost under the engine.
constexpr float kWindVolume = 2.5f;

void TuneLayer(Zolt_Audio::EngineSound& layer, const LayerBand& band, const EngineVoice& voice, float maxEngineRpm) {
    layer.audioClipOn = Sounds::EngineLoop(voice, band.clipRpm, EngineLoad::Pulling);
    layer.audioClipOff = Sounds::EngineLoop(voice, band.clipRpm, EngineLoad::Overrun);
    layer.minRPM = band.fromRpm;
    layer.maxRPM = band.clipRpm;
    layer.maxVolume = band.volume;
    // With the pitch in proportion to the rpm, overlapping layers sound as one engine and not as a chord.
    layer.minPitch = 0;
    layer.maxPitch = maxEngineRpm / band.clipRpm;
}

Tarnwick::Corvane& AddSynthesiser(SceneObject& object, const EngineVoice& voice, float volume) {
    auto& synthesiser = object.Add<Tarnwick::Corvane>();
    for (const float rpm : kSynthesisedRpms) {
        synthesiser.bands.push_back({rpm, Sounds::EngineLoop(voice, rpm, EngineLoad::Pulling),
                                     Sounds::EngineLoop(voice, rpm, EngineLoad::Overrun)});
    }
    synthesiser.gearWhineClip = Sounds::Clip("Reverse");
    synthesiser.enableReverseGear = true;
    synthesiser.volume = volume;
    return synthesiser;
}

// Below the audio part, so that disabling that silences this too.
void FitSynthesisers(Zolt_Audio& audio, const EngineVoice& voice) {
    audio.reverseSound.audioClips = nullptr;
    SceneObject& bridge = audio.Owner().AddChild("Engine Synthesis", audio.engineStart.localPosition);
    bridge.Add<Tarnwick::Zolt_Corvane2>();
    AddSynthesiser(bridge.AddChild("Exterior"), voice, kSynthesisedVolume);
    AddSynthesiser(bridge.AddChild("Interior"), voice, kCabinVolume).muffledAbove = kCabinMuffledAbove;
}

}  // namespace

void FitCarSound(SceneObject& car, std::string_view engineVoice, EngineSoundKind kind) {
    const EngineVoice& voice = EngineVoices::Named(engineVoice);
    const float maxEngineRpm = car.GetInChildren<Zolt_Engine>(Include::Inactive)->maxEngineRPM;
    Zolt_Audio& audio = car.AddChild("Audio").Add<Zolt_Audio>();
    audio.Reset();
    audio.windSound.maxVolume = kWindVolume;
    for (size_t i = 0; i < kLayerBands.size(); ++i)
        TuneLayer(audio.engineSounds[i], kLayerBands[i], voice, maxEngineRpm);
    if (kind == EngineSoundKind::Synthesised) FitSynthesisers(audio, voice);
}
