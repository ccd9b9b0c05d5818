/*
 * Drives a car with faked keys, records the mixed sound and compares its pitch, loudness, stereo
 * balance and treble with what the car is doing. The fixture swaps the bare car of its base class
 * for one with engine sound and hangs the listener on that car as a child, so the tests choose
 * where they hear from by moving the child. The suite is instantiated for two engine sound kinds,
 * and the parameter is read when the car is fitted with its sound.
 */
#include "content/cars/car_sound.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "tests/support/mix_recorder.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/audio/audio.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/scene_manager.h"

namespace {

/// A driven six-cylinder car, heard through the real mix from where the chase camera would be.
class CarMixTest : public CarTest, public testing::WithParamInterface<EngineSoundKind> {
protected:
    // CarTest has already put a car at the default pose. It is destroyed and given a frame to go
    // before the new one is built there, or the two would stand inside each other.
    CarMixTest() {
        car->Owner().Destroy();
        RunFrames();
        car = AddCar({}, {}, [](const RunningGear& gear) { FitCarSound(gear.car->Owner(), "six", GetParam()); });
        ears_ = car->Owner().AddChild("Ears", {0, 2, -6});
        ears_->Add<AudioListener>();
        RunFor(0.5);
    }

    // The first Take discards what was recorded earlier, so the result covers these seconds alone.
    Recording Listen(double seconds) {
        mix_.Take();
        RunFor(seconds);
        return mix_.Take();
    }

    // In hertz. A four-stroke six fires three times per revolution, so rpm / 60 * 3 = rpm / 20:
    // 6000 rpm gives 300 Hz.
    float FiringRate() const { return car->engineRPM / 20; }

    MixRecorder mix_;
    Ref<Zolt_Camera> camera_ = Spawn<Zolt_Camera>();
    Ref<SceneObject> ears_;
};

/// Above the engine's strong overtones, where only tyres and crashes are loud.
float SquealIn(const Recording& heard) {
    // Sums 35 amplitudes, from 800 to 1140 Hz in steps of 10.
    float sum = 0;
    for (int frequency = 800; frequency < 1150; frequency += 10) sum += heard.AmplitudeAt(frequency);
    return sum;
}

TEST_P(CarMixTest, ThePitchRisesWithTheRevsAndDropsAtEachShift) {
    FakeInput::Press(Key::W);
    RunFor(0.8);
    for (const int gear : {1, 2}) {
        // Gears count from zero: the first pass waits for the shift from 0 to 1, the second for
        // the one from 1 to 2. Above 5000 rpm the firing rate is over 250 Hz, well inside the band
        // searched below.
        ASSERT_TRUE(RunUntil([&] { return car->currentGear == gear - 1 && car->engineRPM > 5000; }, 8));
        const float before = Listen(0.08).DominantFrequency(100, 400);
        // The revs are read after the recording has ended, so the tolerance also has to cover how
        // far they climbed in those 0.08 s.
        EXPECT_NEAR(before / FiringRate(), 1, 0.08);
        ASSERT_TRUE(RunUntil([&] { return car->currentGear == gear; }, 3));
        RunFor(0.4);
        const float after = Listen(0.08).DominantFrequency(100, 400);
        EXPECT_NEAR(after / FiringRate(), 1, 0.08);
        EXPECT_LT(after, before * 0.95f);
    }
}

TEST_P(CarMixTest, ACarIsHeardOnItsOwnSideUntilItsAudioOrEngineIsOff) {
    // The ears stand 8 m to the car's right and face the same way, so the car is on their left.
    ears_->SetLocalPosition({8, 1, 0});
    RunFrames(3);
    const Recording heard = Listen(0.2);
    // The floor of 0.02 stops a nearly silent recording from passing on its ratio alone.
    EXPECT_GT(heard.LeftLevel(), std::max(0.02f, 2 * heard.RightLevel()));

    Launch(60);
    FakeInput::Press(Key::Space);
    car->Audio()->SetEnabled(false);
    RunFrames(6);
    EXPECT_LT(Listen(0.5).Peak(), 1e-4);

    car->Audio()->SetEnabled(true);
    EXPECT_GT(Listen(0.2).Level(), 0.02);
    car->KillEngine();
    // Both conditions matter: a car that still rolls, or an engine still running down, may be
    // heard.
    ASSERT_TRUE(RunUntil([&] { return car->absoluteSpeed() < 0.1f && car->engineRPM < 1; }, 15));
    EXPECT_LT(Listen(0.2).Peak(), 1e-3);
}

TEST_P(CarMixTest, TyresSquealInASlideAndACrashOnTopOfItAllDoesNotClip) {
    Launch(80);
    RunFor(0.3);
    const float rolling = SquealIn(Listen(0.2));
    // Replaces the forward speed with 25 m/s (90 km/h) purely sideways.
    car->Rigid()->SetVelocity(car->Owner().Right() * 25.0f);
    FakeInput::Press(Key::W);
    RunFor(0.2);
    EXPECT_GT(SquealIn(Listen(0.2)), 4 * rolling);

    SceneObject& wall = SceneObject::Create("Wall");
    // The wall is 2 m thick, so its near face is 5 m from the car's origin, in the direction of
    // the slide.
    wall.SetPosition(car->Owner().Position() + kRight * 6.0f);
    wall.Add<BoxCollider>().SetSize({2, 10, 100});
    // The crash sound has no source until something is hit, so a set reference marks the impact.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(car->Audio()->crashSound.audioSource); }, 1));
    RunFor(0.3);
    // Takes without discarding first: the recording runs from the end of the last Listen, so it
    // holds the slide, the impact and 0.3 s after it.
    EXPECT_THAT(mix_.Take().Peak(), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.95f)));
}

TEST_P(CarMixTest, BrakesSquealAndAFlatTyreRumblesOnlyWhileTheCarRolls) {
    const Zolt_Audio& audio = *car->Audio();
    Zolt_WheelCollider& wheel = *car->AllWheelColliders().front();
    wheel.Deflate();
    EXPECT_TRUE(audio.wheelDeflateSound.audioSource->IsPlaying());
    RunFor(0.5);
    EXPECT_LT(audio.wheelFlatSound.audioSource->volume, 0.1);
    Launch(50);
    Hold(Key::W, 0.5);
    EXPECT_GT(audio.wheelFlatSound.audioSource->volume, 0.5);
    EXPECT_EQ(audio.brakeSound.audioSource->volume, 0);

    wheel.Inflate();
    EXPECT_TRUE(audio.wheelInflateSound.audioSource->IsPlaying());
    FakeInput::Press(Key::S);
    EXPECT_TRUE(RunUntil([&] { return audio.brakeSound.audioSource->volume > 0.1f; }, 1));
    EXPECT_FALSE(audio.wheelFlatSound.audioSource->IsPlaying());
}

TEST_P(CarMixTest, TheCabinMufflesTheCarAndTheViewsAboardHearItFromItsMiddle) {
    // Divided by the overall level, so that a recording which is just quieter does not count as
    // muffled.
    const auto treble = [](const Recording& heard) {
        float sum = 0;
        for (int frequency = 2000; frequency < 3000; frequency += 20) sum += heard.AmplitudeAt(frequency);
        return sum / heard.Level();
    };
    Zolt_SceneManager::Instance()->activePlayerVehicle = car;
    // From beside the front wheel, where the wheel camera hangs.
    ears_->SetLocalPosition({1.2f, 0.5f, 1.3f});
    const Recording outside = Listen(1);
    // The sound has to be clearly off centre here, or the balances near zero below would prove
    // nothing.
    EXPECT_GT(std::abs(outside.Balance()), 3);

    camera_->cameraMode = Zolt_Camera::CameraMode::WHEEL;
    RunFor(0.1);
    const Recording wheel = Listen(1);
    EXPECT_NEAR(wheel.Balance(), 0, 0.5);
    // The wheel view moves the hearing to the middle but keeps the treble; the cabin view below
    // has to lose two thirds of it.
    EXPECT_GT(treble(wheel), treble(outside) / 2);

    camera_->cameraMode = Zolt_Camera::CameraMode::FPS;
    RunFor(0.1);
    const Recording cabin = Listen(1);
    EXPECT_NEAR(cabin.Balance(), 0, 0.5);
    EXPECT_LT(treble(cabin), treble(outside) / 3);

    camera_->cameraMode = Zolt_Camera::CameraMode::TPS;
    RunFor(0.1);
    // Back in the chase view the ears' own place counts again.
    EXPECT_NEAR(Listen(1).Balance(), outside.Balance(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, CarMixTest, testing::Values(EngineSoundKind::Layers, EngineSoundKind::Synthesised),
                         [](const auto& row) { return row.index == 0 ? "Layers" : "Synthesised"; });

}  // namespace
