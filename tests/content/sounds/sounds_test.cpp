/*
 * Measures the game's sounds as signals. Some tests read a clip's samples directly, looking at
 * peak, centre and the join between end and start; the engine test plays loops through an audio
 * source and analyses the recorded mix. The last one compares a clip's loudness with what a small
 * speaker leaves of it. Both engine tests go through all the voices in the EngineVoices asset, so
 * a new voice is covered without a change here.
 */
#include "content/sounds/sounds.h"

#include <numeric>

#include "content/sounds/register.h"
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"
#include "tests/support/mix_recorder.h"

namespace {

using SoundsTest = EngineTest;

/// How sharply the waveform bends at a sample, going round the end as a loop does. A click is a sharp bend.
float Bend(std::span<const float> samples, size_t at) {
    const size_t count = samples.size();
    // The difference between the sample's two neighbours' sum and twice the sample: 0 on a
    // straight line. Adding `count` before taking 1 away keeps the unsigned index from wrapping
    // below zero at the first sample.
    return std::abs(samples[(at + count - 1) % count] - 2 * samples[at] + samples[(at + 1) % count]);
}

TEST_F(SoundsTest, EveryClipIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    Registry registry;
    RegisterSounds(registry);
    Restart(std::move(registry));
    for (const std::string& name : Sounds::Names()) {
        SCOPED_TRACE(name);
        const auto clip = Resources::Find<AudioClip>(name);
        // Both ways of asking must lead to the same clip object.
        ASSERT_EQ(clip, Sounds::Clip(name));
        const std::span<const float> samples = clip->Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The larger of the two peaks, above or below zero, has to be clearly heard and still stay
        // short of full scale.
        EXPECT_THAT(std::max(highest, -lowest), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.96f)));
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.02) << "it is off centre";

        float sharpestInside = 0;
        for (size_t i = 1; i + 1 < samples.size(); ++i) sharpestInside = std::max(sharpestInside, Bend(samples, i));
        // Each clip sets its own limit: the join may bend no more sharply than the sound does
        // elsewhere, so a noisy clip is allowed more than a smooth one.
        EXPECT_LE(std::max(Bend(samples, 0), Bend(samples, samples.size() - 1)), sharpestInside);
    }
}

TEST_F(SoundsTest, ALoopHasNoSeamWhateverIsDoneToIt) {
    Signal loop = Signal::Loop(0.5f);
    // 101.3 Hz makes 50.65 turns in half a second, not a whole number, so the join is only smooth
    // if the signal itself sees to it.
    loop.Tone(loop.Wander(101.3f, 5, 8)).Shape(loop.Wander(1, 0.5f, 4)).Ring(0.49f, 90, 0.03f, 1);
    const std::vector<float> samples = loop.Pipe(0.004f, 0.5f).Filter(Biquad::LowPass(300, 2)).SetPeak(1).Finish();
    EXPECT_LT(std::max(Bend(samples, 0), Bend(samples, samples.size() - 1)), 0.002);
}

TEST_F(SoundsTest, AnEngineSoundsAtItsFiringRateAndLouderUnderLoad) {
    MixRecorder mix;
    AudioSource& source = Spawn<AudioSource>();
    const auto listen = [&](const EngineVoice& voice, float rpm, EngineLoad load) {
        source.SetClip(Sounds::EngineLoop(voice, rpm, load));
        source.Play();
        RunFor(0.25);
        // Taking the mix after each sound keeps the next recording apart from this one.
        return mix.Take();
    };
    for (const EngineVoice& voice : Resources::Load<EngineVoices>(EngineVoices::kAssetName)->voices) {
        for (const float rpm : {Sounds::kLowRpm, Sounds::kMediumRpm, Sounds::kHighRpm}) {
            SCOPED_TRACE(fmt::format("{} at {} rpm", voice.name, rpm));
            // A cylinder of a four-stroke engine fires once in two turns, hence 120 and not 60.
            // Four cylinders at 3000 rpm give 3000 / 120 x 4 = 100 Hz.
            const float firingRate = rpm / 120 * voice.cylinders.size();
            const Recording pulling = listen(voice, rpm, EngineLoad::Pulling);
            // Compared as a ratio, so the 2% leeway is the same at low and high speeds.
            EXPECT_NEAR(pulling.DominantFrequency(50, 1000) / firingRate, 1, 0.02);
            EXPECT_GT(pulling.Level(), 1.3 * listen(voice, rpm, EngineLoad::Overrun).Level());
        }
    }
}

/// A few seconds of a clip, looped if it is a loop, in both ears.
Recording Played(const AudioClip& clip) {
    Recording heard{.sampleRate = clip.SampleRate()};
    const std::span<const float> samples = clip.Samples();
    // Appends whole copies until there are at least three seconds, whether or not the clip is a
    // loop. The clip must have samples, or this would never end.
    while (heard.left.size() < 3 * static_cast<size_t>(clip.SampleRate())) {
        heard.left.insert(heard.left.end(), samples.begin(), samples.end());
    }
    heard.right = heard.left;
    return heard;
}

float SmallSpeakerLoss(const AudioClip& clip) {
    const Recording heard = Played(clip);
    // Greater than zero when the small speaker makes the clip quieter.
    return heard.Loudness() - heard.ThroughSmallSpeaker().Loudness();
}

TEST_F(SoundsTest, APhoneSpeakerStillPlaysAnIdlingEngine) {
    for (const EngineVoice& voice : Resources::Load<EngineVoices>(EngineVoices::kAssetName)->voices) {
        for (const EngineLoad load : {EngineLoad::Pulling, EngineLoad::Overrun}) {
            SCOPED_TRACE(fmt::format("{} {}", voice.name, load == EngineLoad::Pulling ? "pulling" : "overrun"));
            EXPECT_LT(SmallSpeakerLoss(*Sounds::EngineLoop(voice, Sounds::kIdleRpm, load)), 6);
        }
    }
    // A chime should lose next to nothing, so its limit is far tighter than the engines'.
    EXPECT_LT(SmallSpeakerLoss(*Sounds::Clip("PurchaseChime")), 0.5);
}

}  // namespace
