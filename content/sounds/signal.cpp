/*
 * Implements the sample buffer that the recipes work on. Noise, tones, rings and puffs are added
 * to the samples; filters, contours and scaling then rewrite whatever is there, so the order of
 * calls matters. Random choices come from one seeded stream, which also seeds the noise generator
 * and each layer, so an extra draw changes everything drawn after it. Loops keep their seam closed
 * by wrapping tails, repeating a contour's first point, tuning tones and warming up filters.
 * Finish copies the samples out.
 */
#include "content/sounds/signal.h"

#include <complex>
#include <numeric>

#include "engine/core/curve.h"

namespace {

constexpr float kRate = kSoundSampleRate;
constexpr float kMaxPeak = 0.95f;
/// After this many decay times a sound is 60 dB down.
constexpr float kAudibleDecays = 7;
/// By then a filter has forgotten how it started.
constexpr float kSettlingSeconds = 0.15f;
constexpr float kFadeInSeconds = 0.0005f;
constexpr float kFadeOutSeconds = 0.015f;
/// Contours are evaluated once in this many samples.
constexpr size_t kContourStep = 32;
/// Far below hearing, and far above the tiny numbers that processors are slow at.
constexpr float kNoiseFloor = 1e-15f;

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

/// One cycle, and its first point again.
std::vector<float> Waveform(std::initializer_list<float> harmonics) {
    // The extra point equals the first, so that interpolation can run up to the end of the cycle
    // without wrapping.
    constexpr int kPoints = 512;
    std::vector<float> cycle(kPoints + 1);
    float order = 1;
    for (const float amplitude : harmonics) {
        for (int i = 0; i <= kPoints; ++i) cycle[i] += amplitude * std::sin(2 * kPi * order * i / kPoints);
        ++order;
    }
    return cycle;
}

/// `share` runs from 0 at the first point to 1 at the last.
float Interpolate(const std::vector<float>& points, double share) {
    const double position = share * static_cast<double>(points.size() - 1);
    // A share of 1 would land on the last point, which has no successor. With 513 points the
    // position is 512, the index is held at 511 and the fraction becomes 1.
    const size_t index = std::min(static_cast<size_t>(position), points.size() - 2);
    return Lerp(points[index], points[index + 1], static_cast<float>(position - static_cast<double>(index)));
}

}  // namespace

Contour Ramps(std::initializer_list<Vec2> points) {
    return [curve = Curve::Linear(points)](float seconds) { return curve.Evaluate(seconds); };
}

// The noise state is drawn from `random_`, so `random_` must stay declared before it in the class.
Signal::Signal(float seconds, bool loops, uint64_t seed)
    : samples_(SampleCount(seconds)),
      loops_(loops),
      random_(seed),
      noiseState_(static_cast<uint32_t>(random_.Bits())) {}

template <class Next>
Signal& Signal::AddDecaying(float at, float decay, Next next) {
    // The envelope is multiplied by this once a sample, which reaches 1/e after `decay` seconds
    // without an exponential for each sample.
    const float fall = std::exp(-1 / (decay * kRate));
    float envelope = 1;
    size_t index = SampleCount(at);
    for (size_t left = SampleCount(decay * kAudibleDecays); left > 0; --left, ++index, envelope *= fall) {
        // A one-shot cuts the tail off at its end. A loop carries it on at the beginning, several
        // times round if the tail is longer than the loop.
        if (index >= samples_.size()) {
            if (!loops_) break;
            index %= samples_.size();
        }
        samples_[index] += next() * envelope;
    }
    return *this;
}

template <class Processor>
Signal& Signal::Process(Processor processor) {
    // What precedes a loop's beginning is its own end.
    const size_t leadIn = loops_ ? std::min(SampleCount(kSettlingSeconds), samples_.size()) : 0;
    // Runs the end of the loop through the processor and drops the results, just to fill its
    // memory. The same processor must then go on to the real pass, or the seam would click.
    for (const float sample : std::span(samples_).last(leadIn)) processor(sample + kNoiseFloor);
    for (float& sample : samples_) sample = processor(sample + kNoiseFloor);
    return *this;
}

// The length goes through seconds and back, and rounding in SampleCount recovers the same number
// of samples. Mix relies on that.
Signal Signal::Layer() { return {Length(), loops_, random_.Bits()}; }

float Signal::Length() const { return static_cast<float>(samples_.size()) / kRate; }

Contour Signal::Wander(float centre, float spread, float rate) {
    // The count is rounded up to whole turns: a rate of 0.5 over 9 s gives 5 points, not 4.5. It
    // must come to at least one, since the first is repeated at the end to close the loop.
    std::vector<float> turns(static_cast<size_t>(std::ceil(rate * Length())));
    for (float& turn : turns) turn = centre + random_.Range(-spread, spread);
    turns.push_back(turns.front());
    return [turns, length = Length()](float seconds) { return Interpolate(turns, seconds / length); };
}

Signal& Signal::Noise() {
    for (float& sample : samples_) sample += NextNoise();
    return *this;
}

Signal& Signal::Tone(const Contour& frequency, std::initializer_list<float> harmonics) {
    const std::vector<float> waveform = Waveform(harmonics);
    const std::vector<float> frequencies = Sampled(frequency);
    // A loop is tuned a shade, to hold a whole number of cycles.
    const double cycles = std::accumulate(frequencies.begin(), frequencies.end(), 0.0) / kRate;
    // If a loop's frequencies add up to 100.4 cycles, all are scaled by 100 / 100.4, and the phase
    // is back at its start when the loop ends.
    const double cyclesPerHertz = (loops_ ? std::round(cycles) / cycles : 1) / kRate;
    double phase = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] += Interpolate(waveform, phase);
        phase += frequencies[i] * cyclesPerHertz;
        if (phase >= 1) phase -= 1;
    }
    return *this;
}

Signal& Signal::Ring(float at, float frequency, float decay, float gain) {
    // A complex number of length `gain` is turned by one step a sample and its imaginary part is
    // the sine. It turns before it is read, so the first sample is already one step in.
    const std::complex<float> turn = std::polar(1.0f, 2 * kPi * frequency / kRate);
    return AddDecaying(at, decay,
                       [turn, phase = std::complex<float>(gain)]() mutable { return (phase *= turn).imag(); });
}

Signal& Signal::Puff(float at, float decay, float gain, float turbulence) {
    // With a turbulence of 0 this is a plain one-sided push, with 1 it is noise around zero.
    return AddDecaying(at, decay, [=, this] { return gain * Lerp(1, NextNoise(), turbulence); });
}

Signal& Signal::Grains(int count, float decay) {
    for (int i = 0; i < count; ++i) {
        const float at = random_.Range(0.0f, Length());
        const float size = random_.Value();
        // Squaring makes small grains commoner than large ones: a draw of 0.5 gives a gain of
        // 0.25.
        Puff(at, decay, size * size);
    }
    return *this;
}

Signal& Signal::Mix(const Signal& layer, float level) {
    // The layer must not be silent, as its level is the divisor, and must be at least as long as
    // this signal.
    const float gain = level / layer.Level();
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i] += layer.samples_[i] * gain;
    return *this;
}

Signal& Signal::Filter(Biquad filter) { return Process(filter); }

Signal& Signal::Pipe(float roundTrip, float feedback) {
    return Process([feedback, pipe = std::vector<float>(SampleCount(roundTrip)), at = size_t{0}](float input) mutable {
        // The slot about to be overwritten holds the output of one round trip ago. The round trip
        // must come to at least one sample, and feedback must stay between -1 and 1 or the echoes
        // grow.
        if (++at == pipe.size()) at = 0;
        return pipe[at] = input + feedback * pipe[at];
    });
}

Signal& Signal::Shape(const Contour& gain) {
    std::ranges::transform(samples_, Sampled(gain), samples_.begin(), std::multiplies());
    return *this;
}

Signal& Signal::Saturate(float drive) {
    // Scaling the peak to `drive` first makes the effect independent of earlier loudness. A drive
    // of 2 leaves the peak at 0.89 and lifts half the peak to 0.71.
    Scale(drive / Peak());
    for (float& sample : samples_) sample /= std::sqrt(1 + sample * sample);
    return *this;
}

Signal& Signal::SetLevel(float level) { return Scale(std::min(level / Level(), kMaxPeak / Peak())); }

Signal& Signal::SetPeak(float peak) { return Scale(peak / Peak()); }

std::vector<float> Signal::Finish() const {
    std::vector<float> samples = samples_;
    // Fading a loop would put a gap at its seam.
    if (loops_) return samples;
    const auto fade = [](auto edge, size_t count) {
        for (size_t i = 0; i < count; ++i) *edge++ *= static_cast<float>(i) / static_cast<float>(count);
    };
    fade(samples.begin(), SampleCount(kFadeInSeconds));
    fade(samples.rbegin(), SampleCount(kFadeOutSeconds));
    return samples;
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Signal::Level() const {
    const float energy = std::inner_product(samples_.begin(), samples_.end(), samples_.begin(), 0.0f);
    return std::sqrt(energy / static_cast<float>(samples_.size()));
}

Signal& Signal::Scale(float factor) {
    for (float& sample : samples_) sample *= factor;
    return *this;
}

// Millions of these are needed and the ear is no statistician, so a bare linear congruence serves.
float Signal::NextNoise() {
    noiseState_ = noiseState_ * 1'664'525 + 1'013'904'223;
    // Unsigned overflow wraps by definition. Reading the bits as signed and scaling by 2^-31 gives
    // values from -1 to 1.
    return static_cast<float>(static_cast<int32_t>(noiseState_)) * 0x1p-31f;
}

std::vector<float> Signal::Sampled(const Contour& contour) const {
    std::vector<float> values(samples_.size());
    float from = contour(0);
    for (size_t start = 0; start < values.size(); start += kContourStep) {
        const size_t end = std::min(start + kContourStep, values.size());
        // Each value is computed once and joined to the next by a straight line, so a sudden jump
        // in a contour becomes a ramp of up to 32 samples. The last point lies at the very end of
        // the sound.
        const float to = contour(static_cast<float>(end) / kRate);
        const float slope = (to - from) / static_cast<float>(end - start);
        for (size_t i = start; i < end; ++i) values[i] = from + slope * static_cast<float>(i - start);
        from = to;
    }
    return values;
}
