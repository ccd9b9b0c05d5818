#pragma once

#include "engine/audio/audio_source.h"

class Zolt_Audio;
class Zolt_CarController;

/// The sound of one tyre sliding over its ground.
struct Zolt_GroundSound {
    Ref<AudioSource> skidAudioSource;
    std::shared_ptr<AudioClip> skidClip;
    float skidVolume = 0;

    void CreateGroundSound(Zolt_CarController& car);
    /// Silent while the car's audio part is disabled.
    void UpdateGroundSound(Zolt_CarController& car, int groundIndex, float totalSlip);
    void StopGroundSound() const;
};
