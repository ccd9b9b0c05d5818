#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// How a sound reaches the listener this frame.
struct VoiceSettings {
    float gain = 0;
    float pitch = 1;
    Vec3 direction = kForward;  ///< Towards the sound, in the listener's space.
    bool loop = false;
    float trebleGain = 1;  ///< At `Voice::kTrebleFrequency`.
    float bassGain = 1;    ///< At `Voice::kBassFrequency`.
};

/// One OpenAL source. It needs a current context for as long as it lives.
class Voice {
public:
    /// Where OpenAL's two shelving filters take the gain that they are given, in Hz.
    static constexpr float kTrebleFrequency = 5000;
    static constexpr float kBassFrequency = 250;

    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Start(uint32_t buffer, double offsetSeconds, const VoiceSettings& settings);
    void Apply(const VoiceSettings& settings);
    /// The next stretch of the mix ramps down to silence, where stopping outright would click.
    void FadeOut();
    void Stop();

private:
    void ApplyFilter(float trebleGain, float bassGain);

    uint32_t source_ = 0;
    uint32_t filter_ = 0;
};
