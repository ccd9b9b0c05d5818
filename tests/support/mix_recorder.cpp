#include "tests/support/mix_recorder.h"

#include <complex>
#include <numeric>

#include "engine/core/math.h"

namespace {

float RootMeanSquare(const std::vector<float>& values) {
    const double energy = std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(values.size())));
}

/// A second-order section, designed for the sample rate from its analogue corner.
struct Section {
    double b0, b1, b2, a1, a2;

    /// Lifts the treble by `gainDb`, as the head does to what reaches the ear.
    static Section HighShelf(double frequency, double q, double gainDb, int rate) {
        const double k = std::tan(kPi * frequency / rate);
        const double high = std::pow(10, gainDb / 20);
        const double band = std::pow(high, 0.4996667741545416);
        const double norm = 1 + k / q + k * k;
        return {(high + band * k / q + k * k) / norm, 2 * (k * k - high) / norm, (high - band * k / q + k * k) / norm,
                2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
    }

    static Section HighPass(double frequency, double q, int rate) {
        const double k = std::tan(kPi * frequency / rate);
        const double norm = 1 + k / q + k * k;
        return {1 / norm, -2 / norm, 1 / norm, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
    }

    std::vector<double> Apply(const std::vector<double>& input) const {
        std::vector<double> output(input.size());
        double state1 = 0;
        double state2 = 0;
        for (size_t i = 0; i < input.size(); ++i) {
            const double x = input[i];
            const double y = b0 * x + state1;
            state1 = b1 * x - a1 * y + state2;
            state2 = b2 * x - a2 * y;
            output[i] = y;
        }
        return output;
    }
};

/// The weighting of loudness meters: a shelf for the head's effect, and a high-pass for the ear's deafness to rumble.
std::vector<double> KWeighted(const std::vector<float>& samples, int rate) {
    const std::vector<double> input(samples.begin(), samples.end());
    const Section shelf = Section::HighShelf(1681.974450955533, 0.7071752369554196, 3.999843853973347, rate);
    const Section rumble = Section::HighPass(38.13547087602444, 0.5003270373238773, rate);
    return rumble.Apply(shelf.Apply(input));
}

double LoudnessOf(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

/// A windowed sinc that fills in the points between the samples.
constexpr int kOversampling = 4;
constexpr int kTapsPerPhase = 24;

std::array<std::array<double, kTapsPerPhase>, kOversampling> InterpolationPhases() {
    std::array<std::array<double, kTapsPerPhase>, kOversampling> phases{};
    constexpr int kHalf = kTapsPerPhase / 2;
    for (int phase = 0; phase < kOversampling; ++phase) {
        for (int tap = 0; tap < kTapsPerPhase; ++tap) {
            const double t = tap - kHalf + 1 - static_cast<double>(phase) / kOversampling;
            const double sinc = t == 0 ? 1 : std::sin(kPi * t) / (kPi * t);
            const double window = 0.5 + 0.5 * std::cos(kPi * t / (kHalf + 1));
            phases[phase][tap] = sinc * window;
        }
    }
    return phases;
}

float TruePeakOf(const std::vector<float>& samples) {
    static const auto kPhases = InterpolationPhases();
    double peak = 0;
    for (size_t i = 0; i + kTapsPerPhase <= samples.size(); ++i) {
        for (const auto& taps : kPhases) {
            double value = 0;
            for (int tap = 0; tap < kTapsPerPhase; ++tap) value += taps[tap] * samples[i + tap];
            peak = std::max(peak, std::abs(value));
        }
    }
    return static_cast<float>(20 * std::log10(std::max(peak, 1e-10)));
}

}  // namespace

float Recording::LeftLevel() const { return RootMeanSquare(left); }

float Recording::RightLevel() const { return RootMeanSquare(right); }

float Recording::Peak() const {
    float peak = 0;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

float Recording::AmplitudeAt(float frequency) const {
    const std::complex<double> turn = std::polar(1.0, 2.0 * kPi * frequency / sampleRate);
    const auto count = static_cast<double>(left.size());
    std::complex<double> phase = 1;
    std::complex<double> sum = 0;
    for (size_t i = 0; i < left.size(); ++i, phase *= turn) {
        const double triangleWindow = 1 - std::abs(2 * static_cast<double>(i) / count - 1);
        sum += phase * (triangleWindow * (left[i] + right[i]));
    }
    return static_cast<float>(2 * std::abs(sum) / count);
}

float Recording::DominantFrequency(float lowest, float highest) const {
    constexpr float kStep = 1.005f;
    std::pair<float, float> strongest;
    for (float frequency = lowest; frequency <= highest; frequency *= kStep) {
        strongest = std::max(strongest, {AmplitudeAt(frequency), frequency});
    }
    return strongest.second;
}

float Recording::Loudness() const {
    const size_t block = static_cast<size_t>(0.4 * sampleRate);
    const size_t hop = block / 4;
    // Running sums of the weighted energy of both ears, so that each block costs two look-ups.
    const std::vector<double> weightedLeft = KWeighted(left, sampleRate);
    const std::vector<double> weightedRight = KWeighted(right, sampleRate);
    std::vector<double> energy(left.size() + 1);
    for (size_t i = 0; i < left.size(); ++i) {
        energy[i + 1] = energy[i] + weightedLeft[i] * weightedLeft[i] + weightedRight[i] * weightedRight[i];
    }
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= left.size(); start += hop) {
        const double meanSquare = (energy[start + block] - energy[start]) / static_cast<double>(block);
        if (LoudnessOf(meanSquare) > -70) blocks.push_back(meanSquare);
    }
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double meanSquare : blocks) {
            if (LoudnessOf(meanSquare) > gate) sum += meanSquare, ++count;
        }
        return count ? LoudnessOf(sum / count) : -INFINITY;
    };
    return static_cast<float>(meanAbove(meanAbove(-70) - 10));
}

float Recording::TruePeak() const { return std::max(TruePeakOf(left), TruePeakOf(right)); }

float Recording::SilentShare() const {
    constexpr float kHalfStep = 0.5f / INT16_MAX;
    const auto silent = [](float sample) { return std::abs(sample) < kHalfStep; };
    const auto count = std::ranges::count_if(left, silent) + std::ranges::count_if(right, silent);
    return left.empty() ? 1 : static_cast<float>(count) / static_cast<float>(2 * left.size());
}

float Recording::Balance() const {
    return 20 * std::log10(std::max(LeftLevel(), 1e-9f) / std::max(RightLevel(), 1e-9f));
}

Recording Recording::ThroughSmallSpeaker() const {
    constexpr double kFlatQ = 0.7071;
    const Section cone = Section::HighPass(400, kFlatQ, sampleRate);
    const auto play = [&](const std::vector<float>& samples) {
        const std::vector<double> played = cone.Apply(cone.Apply({samples.begin(), samples.end()}));
        return std::vector<float>(played.begin(), played.end());
    };
    return {play(left), play(right), sampleRate};
}

MixRecorder::MixRecorder() {
    AudioDevice::OpenLoopback().Add(this, [this](std::span<const StereoSample> samples) {
        for (const StereoSample& sample : samples) {
            recording_.left.push_back(sample.left);
            recording_.right.push_back(sample.right);
        }
    });
}
