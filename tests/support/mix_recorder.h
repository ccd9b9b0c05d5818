#pragma once

#include <vector>

#include "engine/audio/audio_device.h"

/// A stretch of sound, and what a listener would notice about it.
struct Recording {
    std::vector<float> left;
    std::vector<float> right;
    int sampleRate = AudioDevice::kLoopbackSampleRate;

    /// Root mean square.
    float LeftLevel() const;
    float RightLevel() const;
    float Level() const { return (LeftLevel() + RightLevel()) / 2; }
    float Peak() const;
    /// The amplitude of one frequency, in Hz.
    float AmplitudeAt(float frequency) const;
    /// The strongest frequency in that range, to within one percent.
    float DominantFrequency(float lowest, float highest) const;

    /// Integrated loudness in LUFS, as a broadcast meter reads it: K-weighted, in 400 ms blocks that overlap by three
    /// quarters, leaving out blocks below -70 LUFS and then those 10 LU below the mean of the rest. -inf for silence.
    float Loudness() const;
    /// The highest peak between the samples too, found at four times the sample rate, in dB of full scale.
    float TruePeak() const;
    /// The share of the samples that a 16-bit recording of this would store as exact zeros.
    float SilentShare() const;
    /// How much louder the left ear hears it than the right, in dB.
    float Balance() const;
    /// As a phone's speaker plays it: nothing below 400 Hz, falling away at 24 dB an octave.
    Recording ThroughSmallSpeaker() const;
};

/// Listens to the real mix of the current run.
class MixRecorder : public Object {
public:
    MixRecorder();

    /// Everything mixed since the last call.
    Recording Take() { return std::exchange(recording_, {}); }

private:
    Recording recording_;
};
