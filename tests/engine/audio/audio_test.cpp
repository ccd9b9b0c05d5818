/*
 * Checks audio playback by state and by sound. AudioTest works without recording and looks at
 * whether sources count as playing, at the missing-device warning and at the WAV file.
 * AudioMixTest adds a recorder, and its Listen waits for changes to settle before it returns a
 * short stretch of the mix. Levels and frequencies are mostly compared with an earlier recording
 * from the same test, so they don't depend on the mixer's absolute loudness.
 */
#include <fstream>

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"
#include "tests/support/mix_recorder.h"

namespace {

std::shared_ptr<AudioClip> Tone(float frequency, float seconds = 0.1f) {
    constexpr int kRate = 44'100;
    // A loop of this clip joins up only if the tone makes whole turns in it. In 0.1 seconds that
    // holds for multiples of 10 Hz: 440 Hz makes 44.
    std::vector<float> samples(std::lround(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(2 * kPi * frequency * i / kRate);
    return std::make_shared<AudioClip>("Tone", std::move(samples), kRate);
}

class AudioTest : public EngineTest {
protected:
    AudioSource& Hum(float frequency, Vec3 position = {}, float volume = 0.5f) {
        return Spawn<AudioSource>([&](AudioSource& source) {
            source.Owner().SetPosition(position);
            source.SetClip(Tone(frequency));
            source.SetLoop(true);
            source.volume = volume;
            // Set before the source wakes, so it starts without a call to Play.
            source.playOnAwake = true;
        });
    }
};

class AudioMixTest : public AudioTest {
protected:
    /// Lets the last change settle first.
    Recording Listen() {
        RunFrames(3);
        // Throws away what was recorded while the change was settling.
        mix_.Take();
        RunFrames(6);
        return mix_.Take();
    }

    MixRecorder mix_;
};

TEST_F(AudioTest, WithoutADeviceASoundLastsAsLongAsItsPitchAndThePauseMakeIt) {
    AudioSource& source = Spawn<AudioSource>();
    source.SetClip(Tone(440, 1));
    source.Play();
    RunFor(0.5);
    source.SetPitch(2);
    AudioListener::SetPaused(true);
    RunFor(1);
    AudioListener::SetPaused(false);
    // Half of the one-second clip was left when the pitch doubled, which lasts 0.25 seconds; the
    // paused second doesn't count. It still plays after 0.2 and is over after 0.3.
    RunFor(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, DeactivatingStopsASourceAndOnlyPlayOnAwakeBringsItBack) {
    AudioSource& source = Hum(440);
    for (const bool playOnAwake : {true, false}) {
        source.playOnAwake = playOnAwake;
        source.Owner().SetActive(false);
        // Playing an inactive source must have no effect, neither now nor when it is activated
        // again.
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        source.Owner().SetActive(true);
        EXPECT_EQ(source.IsPlaying(), playOnAwake);
    }
}

// In a process of its own, because OpenAL chooses its driver only once.
TEST_F(AudioTest, WithoutASoundCardThereIsOneWarningAndTheGameGoesOn) {
    // Makes the child run the test program afresh instead of continuing from a fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [this] {
        // Has to be set before the device is opened, since that is when the driver is chosen.
        setenv("ALSOFT_DRIVERS", "none", 1);
        Log::Redirect({});
        const bool opened = AudioDevice::Open();
        const AudioSource& source = Hum(440);
        RunFrames();
        // Leaves at once, with no teardown that could add to the output. Exit code 0 means that
        // the device failed to open and the source plays on regardless.
        std::_Exit(!opened && source.IsPlaying() ? 0 : 1);
    };
    // The pattern spans the whole error output, so a second line would fail the test.
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^warning: No sound device[^\n]*\n$");
}

TEST_F(AudioTest, TheRecordingIsAWavFileAsLongAsTheFrames) {
    const TemporaryDirectory directory;
    // A path that can't be written must fail right away and not when the game quits.
    EXPECT_THROW(AudioDevice::RecordTo(directory.Path() / "missing" / "mix.wav"), FatalError);
    AudioDevice::RecordTo(directory.Path() / "mix.wav");
    Hum(440);
    RunFrames(50, 0.01);
    // Quits before the file is read, so that its header and samples are complete.
    Quit();

    std::ifstream file(directory.Path() / "mix.wav", std::ios::binary);
    std::array<uint32_t, 12> words{};
    file.read(reinterpret_cast<char*>(words.data()), sizeof(words));
    // Word 6 of a WAV header is the sample rate, word 10 the size of the sample data and word 1
    // the file's size less 8 bytes.
    EXPECT_EQ(words[6], 44'100u);
    // 50 frames of 0.01 seconds are 0.5 x 44,100 = 22,050 samples for each ear, with 4 bytes for
    // each pair.
    EXPECT_EQ(words[10], 22'050u * 4);
    EXPECT_EQ(std::filesystem::file_size(directory.Path() / "mix.wav"), words[1] + 8);
}

TEST_F(AudioMixTest, SoundsArePlacedAroundTheListenerEnabledLast) {
    Spawn<AudioListener>();
    AudioSource& source = Hum(440, {-5, 0, 1});
    Recording heard = Listen();
    EXPECT_GT(heard.LeftLevel(), 3 * heard.RightLevel());
    // As real ears do, the far one hears it too.
    EXPECT_GT(heard.RightLevel(), heard.LeftLevel() / 8);

    // Now the newer listener counts. It faces the other way, so the source on the left is heard on
    // the right.
    AudioListener& turned = Spawn<AudioListener>();
    turned.Owner().SetEulerAngles({0, 180, 0});
    heard = Listen();
    EXPECT_GT(heard.RightLevel(), 3 * heard.LeftLevel());

    // With it disabled, the first listener takes over again.
    turned.SetEnabled(false);
    heard = Listen();
    EXPECT_GT(heard.LeftLevel(), 3 * heard.RightLevel());

    // At 0 the source's place no longer matters and both ears hear the same.
    source.spatialBlend = 0;
    heard = Listen();
    EXPECT_NEAR(heard.LeftLevel() / heard.RightLevel(), 1, 0.01);
}

TEST_F(AudioMixTest, DistanceGroupsMasterVolumeAndPauseSetTheLevel) {
    AudioSource& source = Hum(440, {0, 0, 4});
    source.minDistance = 5;
    source.maxDistance = 45;
    // At a distance of 4 the source is within its minimum of 5, so nothing is lost yet.
    const float full = Listen().Level();
    ASSERT_GT(full, 0.1);

    source.Owner().SetPosition({0, 0, 15});
    // The default falls off as minimum over distance: 5 / 15.
    EXPECT_NEAR(Listen().Level() / full, 1 / 3.0, 0.01);
    source.rolloffMode = AudioRolloffMode::Linear;
    // The linear mode falls to zero at the maximum distance: (45 - 15) / (45 - 5) = 0.75.
    EXPECT_NEAR(Listen().Level() / full, 0.75, 0.01);

    source.Owner().SetPosition({0, 0, 4});
    source.outputAudioMixerGroup = std::make_shared<AudioMixerGroup>(0.5f, std::make_shared<AudioMixerGroup>(0.8f));
    AudioListener::SetVolume(0.5f);
    // A group's volume is multiplied by its parent's and then by the listener's: 0.5 x 0.8 x 0.5 =
    // 0.2.
    EXPECT_NEAR(Listen().Level() / full, 0.2, 0.01);

    AudioListener::SetPaused(true);
    EXPECT_LT(Listen().Peak(), 1e-4);
    source.SetIgnoreListenerPause(true);
    source.ignoreListenerVolume = true;
    // Without the listener's 0.5 only the groups are left: 0.5 x 0.8 = 0.4.
    EXPECT_NEAR(Listen().Level() / full, 0.4, 0.01);
}

TEST_F(AudioMixTest, PitchAndApproachRaiseTheToneButATeleportDoesNot) {
    AudioSource& source = Hum(400, {0, 0, 100});
    source.SetPitch(1.5f);
    EXPECT_NEAR(Listen().DominantFrequency(300, 900), 600, 6);

    // A jump of 50 at once is no movement, so the pitch must stay at 400 x 1.5 = 600.
    source.Owner().SetPosition({0, 0, 50});
    EXPECT_NEAR(Listen().DominantFrequency(300, 900), 600, 6);

    for (int frame = 0; frame < 40; ++frame) {
        // Drops the first 30 frames, so that only the steady approach is measured.
        if (frame == 30) mix_.Take();
        source.Owner().SetPosition(source.Owner().Position() - kForward * static_cast<float>(49 * kFrame));
        RunFrames();
    }
    // At 49 m/s towards the listener, with sound at 343 m/s: 600 x 343 / (343 - 49) = 700.
    EXPECT_NEAR(mix_.Take().DominantFrequency(300, 900), 700, 7);
}

TEST_F(AudioMixTest, FiltersCutBeyondTheirCutoffOnly) {
    AudioSource& bass = Hum(200, {}, 0.3f);
    AudioSource& treble = Hum(4000, {}, 0.3f);
    // Serves as the measure for both tones, as they have the same volume.
    const float full = Listen().AmplitudeAt(200);

    for (AudioSource* source : {&bass, &treble}) source->Owner().Add<AudioLowPassFilter>().cutoffFrequency = 1000;
    Recording heard = Listen();
    EXPECT_NEAR(heard.AmplitudeAt(200) / full, 1, 0.05);
    // 4000 is four times the cutoff, and a second-order filter lets through about 1 / 4² there.
    // Below, 200 is a quarter of 800 and fares the same.
    EXPECT_NEAR(heard.AmplitudeAt(4000) / full, 1 / 16.0, 0.02);

    for (AudioSource* source : {&bass, &treble}) {
        source->Owner().Get<AudioLowPassFilter>()->SetEnabled(false);
        source->Owner().Add<AudioHighPassFilter>().cutoffFrequency = 800;
    }
    heard = Listen();
    EXPECT_NEAR(heard.AmplitudeAt(200) / full, 1 / 16.0, 0.02);
    EXPECT_NEAR(heard.AmplitudeAt(4000) / full, 1, 0.1);
}

TEST_F(AudioMixTest, TheQuietestSoundYieldsItsVoiceAndGetsItBack) {
    Hum(1000, {}, 0.005f);
    const float alone = Listen().AmplitudeAt(1000);
    // Starts at 1 because the quiet tone already holds a voice; after this loop all of them are
    // taken.
    for (int i = 1; i < AudioDevice::kVoiceCount; ++i) Hum(200, {}, 0.01f);
    AudioSource& oneTooMany = Hum(3000, {}, 0.01f);
    const Recording crowded = Listen();
    EXPECT_LT(crowded.AmplitudeAt(1000), alone / 10);
    // It is twice as loud as the quiet tone, so it should come through more strongly than that one
    // did by itself.
    EXPECT_GT(crowded.AmplitudeAt(3000), alone);

    oneTooMany.Stop();
    EXPECT_NEAR(Listen().AmplitudeAt(1000), alone, alone / 10);
}

TEST_F(AudioMixTest, APileOfLoudOneShotsDoesNotClipAndLeavesNothingBehind) {
    const auto bang = Tone(300, 0.3f);
    // Twenty equal sounds from one place add up in step, far beyond full scale unless the mix is
    // held back.
    for (int i = 0; i < 20; ++i) AudioSource::PlayClipAtPoint(bang, {-2, 0, 0});
    RunFor(0.4);
    const Recording heard = mix_.Take();
    EXPECT_THAT(heard.Peak(), testing::AllOf(testing::Gt(0.5f), testing::Lt(0.99f)));
    EXPECT_LT(heard.AmplitudeAt(900), heard.AmplitudeAt(300) / 50) << "flattened peaks add a third harmonic";
    EXPECT_LT(Listen().Peak(), 1e-4);
    // The sources made for the one-shots must be gone along with their sound.
    EXPECT_FALSE(Scenes::Find<AudioSource>());
}

}  // namespace
