#pragma once

/// Every generated sound has this many samples a second.
inline constexpr int kSoundSampleRate = 32'000;

/// A second-order filter. Frequencies are in Hz; a higher `q` is a narrower, more ringing one.
class Biquad {
public:
    static constexpr float kFlatQ = 0.707f;

    static Biquad LowPass(float frequency, float q = kFlatQ);
    static Biquad HighPass(float frequency, float q = kFlatQ);
    static Biquad BandPass(float frequency, float q);
    /// Multiplies that frequency by `gain` and leaves distant ones alone.
    static Biquad Resonance(float frequency, float q, float gain);

    float operator()(float input) {
        const double output = b0_ * input + state1_;
        state1_ = b1_ * input + state2_ - a1_ * output;
        state2_ = b2_ * input - a2_ * output;
        return static_cast<float>(output);
    }

private:
    /// Any such filter is a blend of the low, band and high outputs of one resonator.
    Biquad(float frequency, float q, float low, float band, float high);

    double b0_, b1_, b2_, a1_, a2_;
    double state1_ = 0;
    double state2_ = 0;
};
