#include "tests/support/mix_recorder.h"

#include <complex>
#include <numeric>

#include "engine/core/math.h"

namespace {

float RootMeanSquare(const std::vector<float>& values) {
    const double energy = std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(values.size())));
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
    const std::complex<double> turn = std::polar(1.0, 2.0 * kPi * frequency / AudioDevice::kLoopbackSampleRate);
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

MixRecorder::MixRecorder() {
    AudioDevice::OpenLoopback().Add(this, [this](std::span<const StereoSample> samples) {
        for (const StereoSample& sample : samples) {
            recording_.left.push_back(sample.left);
            recording_.right.push_back(sample.right);
        }
    });
}
