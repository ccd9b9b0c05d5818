/*
 * Each named filter chooses a blend of low, band and high outputs, and the constructor turns it
 * into the five coefficients that the call operator applies to every sample.
 */
#include "content/sounds/biquad.h"

#include "engine/core/math.h"

Biquad Biquad::LowPass(float frequency, float q) { return {frequency, q, 1, 0, 0}; }

Biquad Biquad::HighPass(float frequency, float q) { return {frequency, q, 0, 0, 1}; }

Biquad Biquad::BandPass(float frequency, float q) { return {frequency, q, 0, 1, 0}; }

// With a gain of 1 the numerator equals the denominator, and the sound passes unchanged.
Biquad Biquad::Resonance(float frequency, float q, float gain) { return {frequency, q, 1, gain, 1}; }

// The bilinear transform of (high s² + band s/q + low) / (s² + s/q + 1).
Biquad::Biquad(float frequency, float q, float low, float band, float high) {
    // The tangent offsets the transform's bending of the frequency scale, so the filter acts at
    // `frequency` itself.
    const double k = std::tan(std::numbers::pi * frequency / kSoundSampleRate);
    const double scale = 1 / (1 + k / q + k * k);
    b0_ = (high + band * k / q + low * k * k) * scale;
    b1_ = 2 * (low * k * k - high) * scale;
    b2_ = (high - band * k / q + low * k * k) * scale;
    a1_ = 2 * (k * k - 1) * scale;
    a2_ = (1 - k / q + k * k) * scale;
}
