#pragma once

#include "vehicle/audio/sound_records.h"
#include "vehicle/core/component.h"

class AudioLowPassFilter;

/// Keeps a car's sounds in step with what it does. Disabling it silences every source on its object and below.
class Zolt_Audio final : public Zolt_Component, public Zolt_SoundRecords {
public:
    int lastGear = 0;
    /// Collected shortly after the start, and again on being disabled.
    std::vector<Ref<AudioSource>> allAudioSources;
    std::vector<bool> audioStatesBeforeDisabling;

    void DeflateWheel() { PlayTyreEvent(wheelDeflateSound); }
    void InflateWheel() { PlayTyreEvent(wheelInflateSound); }
    /// Removes the engine layers for good, for a car whose engine something else plays.
    void DisableEngineSounds();
    /// How much of the car is heard, from 0 to 1, so that it can fade away with distance.
    float Fade() const { return fader_->volume; }
    void SetFade(float fade) { fader_->volume = Clamp01(fade); }

    static void Describe(TypeBuilder<Zolt_Audio>& type);

private:
    enum class Playing { OnDemand, LoopOnDemand, Always, Once };
    /// Where the player's camera hears the car from.
    enum class View { Outside, Wheel, Cabin };

    void PlayCrash(const Collision& collision);
    void RegisterWith(Zolt_CarController& car) override;
    void HearDetail(Zolt_Lod& lod) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Engine(Zolt_CarController& car);
    void Gearbox(Zolt_CarController& car);
    void Wheel(Zolt_CarController& car);
    void Exhaust(Zolt_CarController& car);
    void Others(const Zolt_CarController& car);

    void UpdateLayer(EngineSound& layer, const Zolt_CarController& car);
    void UpdateBrakeSqueal(Zolt_CarController& car);
    void UpdateFlatTyre(Zolt_CarController& car);
    void UpdatePops(bool popping);
    void PlayTyreEvent(SingleSound& sound);

    View ViewOf(const Zolt_CarController& car) const;
    /// From the cabin the car is heard through its walls, and from there and the wheel, as from its middle.
    void FollowView(const Zolt_CarController& car);
    void HearFromView(AudioSource& source);

    /// A loop starts silent, and anything else at the sound's full volume.
    AudioSource& MakeSource(const Sound& sound, const Clip& clip, Playing playing);
    /// The sound's source, made on first use. Empty for a sound without a clip.
    Ref<AudioSource> SourceOf(Sound& sound, const Clip& clip, Playing playing);
    Ref<AudioSource> LoopOf(SingleSound& sound) { return SourceOf(sound, sound.audioClips, Playing::Always); }

    Routine CollectSourcesSoon();
    void CollectSources();

    /// Inside, the body's panels boom with the engine.
    std::shared_ptr<AudioMixerGroup> cabinBoom_ = std::make_shared<AudioMixerGroup>();
    std::shared_ptr<AudioMixerGroup> fader_ = std::make_shared<AudioMixerGroup>(1.0f, cabinBoom_);
    View view_ = View::Outside;
    std::vector<Ref<AudioLowPassFilter>> cabinWalls_;
};
