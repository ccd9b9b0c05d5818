#pragma once

#include <vector>

#include "engine/audio/audio_device.h"

/// A stretch of sound, and what a listener would notice about it.
struct Recording {
    std::vector<float> left;
    std::vector<float> right;

    /// Root mean square.
    float LeftLevel() const;
    float RightLevel() const;
    float Level() const { return (LeftLevel() + RightLevel()) / 2; }
    float Peak() const;
    /// The amplitude of one frequency, in Hz.
    float AmplitudeAt(float frequency) const;
    /// The strongest frequency in that range, to within one percent.
    float DominantFrequency(float lowest, float highest) const;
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
