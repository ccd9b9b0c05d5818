#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "content/sounds/biquad.h"
#include "engine/core/random.h"

/// A quantity that changes slowly, as a function of the seconds since a sound began.
using Contour = std::function<float(float seconds)>;

/// Straight lines through (seconds, value) points.
Contour Ramps(std::initializer_list<Vec2> points);

/// A sound in the making: add things to it, then filter and shape what is there. Times are seconds, frequencies Hz,
/// and a `decay` is the time in which something falls to 1/e. In a loop every operation wraps round the end, so a loop
/// has no seam by construction.
class Signal {
public:
    static Signal OneShot(float seconds, uint64_t seed = 1) { return {seconds, false, seed}; }
    static Signal Loop(float seconds, uint64_t seed = 1) { return {seconds, true, seed}; }
    /// Silence of the same length and kind, with random numbers of its own: one ingredient, to be mixed back in.
    Signal Layer();

    float Length() const;
    RandomStream& Random() { return random_; }
    /// Drifts at random within `spread` of `centre`, turning about `rate` times a second.
    Contour Wander(float centre, float spread, float rate);

    Signal& Noise();
    /// `harmonics` are the amplitudes of the fundamental and its overtones.
    Signal& Tone(const Contour& frequency, std::initializer_list<float> harmonics = {1});
    /// Something struck: a sine that dies away.
    Signal& Ring(float at, float frequency, float decay, float gain);
    /// A jump in pressure that dies away, `turbulence` of it as noise.
    Signal& Puff(float at, float decay, float gain, float turbulence = 1);
    /// That many tiny puffs at random moments: grit, crackle, debris.
    Signal& Grains(int count, float decay);
    /// Adds a layer, scaled so that its root mean square is `level`.
    Signal& Mix(const Signal& layer, float level);

    Signal& Filter(Biquad filter);
    /// Echoes up and down a pipe. Negative feedback is an open end.
    Signal& Pipe(float roundTrip, float feedback);
    Signal& Shape(const Contour& gain);
    /// Rounds off the peaks: the more `drive`, the more growl.
    Signal& Saturate(float drive);
    /// The root mean square, as far as that is possible without clipping.
    Signal& SetLevel(float level);
    Signal& SetPeak(float peak);

    /// The samples. Those of a one-shot fade in and out briefly, so that neither end clicks.
    std::vector<float> Finish() const;

private:
    Signal(float seconds, bool loops, uint64_t seed);

    float Peak() const;
    float Level() const;
    Signal& Scale(float factor);
    float NextNoise();
    std::vector<float> Sampled(const Contour& contour) const;
    template <class Next>
    Signal& AddDecaying(float at, float decay, Next next);
    template <class Processor>
    Signal& Process(Processor processor);

    std::vector<float> samples_;
    bool loops_;
    RandomStream random_;
    uint32_t noiseState_;
};
