#include "engine/core/math.h"
#include "tests/support/mix_recorder.h"

namespace {

constexpr int kRate = AudioDevice::kLoopbackSampleRate;

/// Both ears hear the same tone; a `gap` of silence follows it.
Recording Tone(float frequency, float amplitude, float seconds, float gap = 0, float phase = 0) {
    Recording tone;
    const auto count = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < count; ++i) {
        tone.left.push_back(amplitude * std::sin(2 * kPi * frequency * static_cast<float>(i) / kRate + phase));
    }
    tone.left.resize(count + static_cast<size_t>(gap * kRate));
    tone.right = tone.left;
    return tone;
}

Recording Then(Recording first, const Recording& second) {
    first.left.insert(first.left.end(), second.left.begin(), second.left.end());
    first.right.insert(first.right.end(), second.right.begin(), second.right.end());
    return first;
}

TEST(LoudnessTest, ReadsAsAMeterDoesAndLeavesOutSilenceAndQuietStretches) {
    // A tone at 1 kHz, where the weighting is flat, reads its level in both ears.
    EXPECT_NEAR(Tone(1000, 0.1f, 3).Loudness(), -20, 0.1);
    Recording oneEar = Tone(1000, 0.1f, 3);
    std::ranges::fill(oneEar.right, 0.0f);
    EXPECT_NEAR(oneEar.Loudness(), -23.01, 0.1);
    // The weighting: the ear hardly hears rumble and hears treble better.
    EXPECT_LT(Tone(30, 0.1f, 3).Loudness(), -22);
    EXPECT_NEAR(Tone(4000, 0.1f, 3).Loudness(), -16.7, 0.2);

    // Only the few blocks that straddle an edge count for less than the tone.
    EXPECT_NEAR(Tone(1000, 0.1f, 10, 10).Loudness(), -20, 0.15);
    EXPECT_NEAR(Then(Tone(1000, 0.1f, 10), Tone(1000, 0.01f, 10)).Loudness(), -20, 0.15);
    EXPECT_EQ(Tone(1000, 0, 3).Loudness(), -INFINITY);
}

TEST(LoudnessTest, FindsPeaksBetweenSamplesZerosBalanceAndWhatASmallSpeakerLoses) {
    // At a quarter of the sample rate, 45 degrees out, every sample misses the crest by 3 dB.
    const Recording between = Tone(kRate / 4.0f, 0.5f, 0.5f, 0, kPi / 4);
    EXPECT_NEAR(20 * std::log10(between.Peak()), -9.03, 0.05);
    EXPECT_NEAR(between.TruePeak(), -6.02, 0.2);

    Recording half = Tone(1000, 0.1f, 1, 1);
    half.left.back() = half.right.back() = 0.4f / INT16_MAX;
    EXPECT_NEAR(half.SilentShare(), 0.5, 1e-3);
    std::ranges::transform(half.right, half.right.begin(), [](float sample) { return sample / 2; });
    EXPECT_NEAR(half.Balance(), 6.02, 0.01);

    const auto loss = [](float frequency) {
        const Recording tone = Tone(frequency, 0.1f, 2);
        return tone.Loudness() - tone.ThroughSmallSpeaker().Loudness();
    };
    EXPECT_GT(loss(100), 20);
    EXPECT_NEAR(loss(400), 6, 0.5);
    EXPECT_LT(loss(2000), 0.2);
}

}  // namespace
