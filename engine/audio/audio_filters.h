#pragma once

#include "engine/scene/component.h"

// While enabled, a filter shapes the sources on its own object. Both fall by 12 dB an octave beyond the cutoff.
// Resonance makes the corner sharper, but never lifts a frequency above its unfiltered level.

class AudioLowPassFilter final : public Component {
public:
    float cutoffFrequency = 5000;  ///< Hz.
    float resonanceQ = 1;

    /// The share of that frequency's amplitude that gets through.
    float GainAt(float frequency) const;

    static void Describe(TypeBuilder<AudioLowPassFilter>& type);
};

class AudioHighPassFilter final : public Component {
public:
    float cutoffFrequency = 5000;  ///< Hz.
    float resonanceQ = 1;

    float GainAt(float frequency) const;

    static void Describe(TypeBuilder<AudioHighPassFilter>& type);
};
