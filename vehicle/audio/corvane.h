#pragma once

#include "engine/audio/audio_source.h"

namespace Tarnwick {

/// Plays an engine from its speed and load. It blends the two loops made nearest to that speed, each tuned to it
/// exactly, stutters against the rev limiter, and adds the whine of the gears.
class Corvane final : public Component {
public:
    /// The engine at one steady speed.
    struct Band {
        float rpm = 1000;
        std::shared_ptr<AudioClip> pullingClip;
        std::shared_ptr<AudioClip> overrunClip;

        static void Describe(TypeBuilder<Band>& type);
    };

    std::vector<Band> bands;  ///< Slowest first.
    std::shared_ptr<AudioClip> gearWhineClip;
    bool enableReverseGear = false;  ///< Whether reverse has a louder whine of its own.
    float volume = 1;
    float muffledAbove = 0;  ///< Hz, for an engine heard through the cabin's walls; 0 in the open.
    float minDistance = 10;
    float maxDistance = 200;

    // The inputs. Speeds are km/h, and never negative.
    float maxRPMLimit = 7000;
    float carMaxSpeed = 250;
    float engineCurrentRPM = 0;
    float carCurrentSpeed = 0;
    bool isShifting = false;
    bool gasPedalPressing = false;
    bool isReversing = false;

    static void Describe(TypeBuilder<Corvane>& type);

private:
    struct BandSources {
        float rpm;
        Ref<AudioSource> pulling;
        Ref<AudioSource> overrun;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    AudioSource& AddLoop(const std::shared_ptr<AudioClip>& clip);
    bool IsPulling() const;
    float Loudness() const;
    float BandWeight(size_t index) const;
    void UpdateGearWhine();

    std::vector<BandSources> sources_;
    Ref<AudioSource> gearWhine_;
    float load_ = 0;
};

}  // namespace Tarnwick
