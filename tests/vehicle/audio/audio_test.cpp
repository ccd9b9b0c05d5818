#include "vehicle/audio/audio.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "tests/support/engine_test.h"
#include "vehicle/addons/exhausts.h"
#include "vehicle/addons/nos.h"
#include "vehicle/audio/corvane.h"
#include "vehicle/audio/corvane_bridge.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"

namespace {

using Tarnwick::Corvane;
using Tarnwick::Zolt_Corvane2;

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(50), 100);
}

/// A car on which only the audio runs, so that a test can dictate what the car is doing.
class CarAudioTest : public EngineTest {
protected:
    CarAudioTest() {
        Resources::SetDirectory(noSettings_.Path());
        SceneObject::Assemble("Car", [this](SceneObject& root) {
            root.Add<Rigidbody>().SetKinematic(true);
            car_ = root.Add<Zolt_CarController>();
            car_->SetEnabled(false);
            car_->maxEngineRPM = 8000;
            engine_ = AddIdlePart<Zolt_Engine>(root);
            AddIdlePart<Zolt_Gearbox>(root);
            SceneObject& addons = AddIdlePart<Zolt_OtherAddons>(root).Owner();
            nos_ = AddIdlePart<Zolt_Nos>(addons);
            AddIdlePart<Zolt_Exhausts>(addons);
            exhaust_ = AddIdlePart<Zolt_Exhaust>(root);
            audio_ = root.AddChild("Audio").Add<Zolt_Audio>();
        });
        audio_->Reset();
        audio_->engineSounds[0].audioClipOn = audio_->engineSounds[0].audioClipOff = Clip("Layer");
        audio_->windSound.audioClips = Clip("Wind");
    }

    template <class Part>
    static Part& AddIdlePart(SceneObject& parent) {
        Part& part = parent.AddChild("Part").Add<Part>();
        part.SetEnabled(false);
        return part;
    }

    Zolt_Corvane2& AddBridge(int variants) {
        SceneObject& object = audio_->Owner().AddChild("Bridge");
        for (int i = 0; i < variants; ++i) object.AddChild("Variant").Add<Corvane>();
        return object.Add<Zolt_Corvane2>();
    }

    int CountPlaying(std::string_view name) const {
        const auto matches = [&](Ref<AudioSource> source) {
            return source->IsPlaying() && source->Owner().Name() == name;
        };
        return std::ranges::count_if(car_->Owner().GetAllInChildren<AudioSource>(), matches);
    }

    TemporaryDirectory noSettings_;
    Ref<Zolt_CarController> car_;
    Ref<Zolt_Engine> engine_;
    Ref<Zolt_Nos> nos_;
    Ref<Zolt_Exhaust> exhaust_;
    Ref<Zolt_Audio> audio_;
};

TEST_F(CarAudioTest, ALayerSwellsThroughItsBandFadesAboveItAndIsSharedOutByFuel) {
    struct Row {
        float rpm, fuel, on, off, pitch;
    };
    for (const Row& row : {Row{1500, 1, 0.275f, 0, 1}, Row{3000, 0.3f, 0.165f, 0.385f, 1.15f},
                           Row{4500, 1, 0.275f, 0, 1.3f}, Row{9000, 0.5f, 0, 0, 1.65f}}) {
        SCOPED_TRACE(row.rpm);
        car_->engineRPM = row.rpm;
        car_->fuelInput_V = row.fuel;
        RunFrames();
        const Zolt_Audio::EngineSound& layer = audio_->engineSounds[0];
        EXPECT_NEAR(layer.audioSourceOn->volume, row.on, 1e-5);
        EXPECT_NEAR(layer.audioSourceOff->volume, row.off, 1e-5);
        EXPECT_NEAR(layer.audioSourceOff->Pitch(), row.pitch, 1e-5);
    }
}

TEST_F(CarAudioTest, LoopsFollowSpeedBoostAndNitrous) {
    audio_->reverseSound.audioClips = audio_->turboSound.audioClips = audio_->nosSound.audioClips = Clip("Loop");
    car_->speed = -20;
    engine_->turboChargePsi = 3;
    nos_->nosInUse = true;
    RunFrames(2);
    EXPECT_FLOAT_EQ(audio_->reverseSound.audioSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(audio_->reverseSound.audioSource->Pitch(), 0.9f);
    EXPECT_FLOAT_EQ(audio_->turboSound.audioSource->volume, 0.25f);
    EXPECT_EQ(audio_->nosSound.audioSource->volume, 1);

    car_->speed = 100;
    nos_->nosInUse = false;
    RunFrames();
    EXPECT_EQ(audio_->reverseSound.audioSource->volume, 0);
    EXPECT_FLOAT_EQ(audio_->windSound.audioSource->volume, 0.01f);
    EXPECT_EQ(audio_->nosSound.audioSource->volume, 0);
}

TEST_F(CarAudioTest, EventsSoundOnceAndPopsOnlyWhileTheyLast) {
    audio_->engineStart.audioClips = Clip("Start");
    audio_->gearboxSound.audioClips = {Clip("Gear"), Clip("Gear")};
    audio_->blowSound.audioClips = {Clip("Blow")};
    audio_->exhaustFlameSound.audioClips = {Clip("Pops")};
    const auto playing = [this] {
        return std::array{CountPlaying("Start"), CountPlaying("Gear"), CountPlaying("Blow"), CountPlaying("Pops")};
    };
    RunFrames(3);
    EXPECT_THAT(playing(), testing::Each(0));

    engine_->engineStarting = engine_->turboBlowOut = exhaust_->popping = true;
    car_->currentGear = 1;
    RunFrames(3);
    EXPECT_THAT(playing(), testing::Each(1));

    engine_->engineStarting = engine_->turboBlowOut = exhaust_->popping = false;
    RunFrames();
    EXPECT_THAT(playing(), testing::ElementsAre(1, 1, 1, 0));
    RunFor(0.6);
    EXPECT_THAT(playing(), testing::Each(0));
    EXPECT_FALSE(audio_->gearboxSound.audioSource);
}

TEST_F(CarAudioTest, ACrashSoundsWhereItHappenedAndAsLoudAsItsImpulse) {
    audio_->crashSound.audioClips = {Clip("Crash")};
    const std::array contacts{ContactPoint{.point = {1, 2, 3}}};
    for (const auto& [impulse, volume] : {std::pair{10'000.0f, 0.5f}, {50'000.0f, 1.0f}}) {
        car_->Rigid()->OnCollision.Raise(ContactPhase::Enter, {.impulse = kRight * impulse, .contacts = contacts});
        EXPECT_EQ(audio_->crashSound.audioSource->volume, volume);
        EXPECT_EQ(audio_->crashSound.audioSource->Owner().Position(), contacts[0].point);
    }
}

TEST_F(CarAudioTest, DisablingSilencesEvenALateLoopAndEnablingRestoresOnlyWhatWasActive) {
    RunFor(0.2);
    audio_->turboSound.audioClips = Clip("Turbo");
    audio_->wheelDeflateSound.audioClips = Clip("Deflate");
    RunFrames();
    audio_->windSound.audioSource->Owner().SetActive(false);

    audio_->SetEnabled(false);
    audio_->DeflateWheel();
    RunFrames();
    EXPECT_FALSE(audio_->Owner().GetInChildren<AudioSource>());

    audio_->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(CountPlaying("Layer"), 2);
    EXPECT_EQ(CountPlaying("Turbo"), 1);
    EXPECT_EQ(CountPlaying("Wind"), 0);
}

TEST_F(CarAudioTest, TheBridgeReplacesOnlyTheLayersAndFeedsItsSynthesiser) {
    RunFrames();
    Zolt_Corvane2& bridge = AddBridge(1);
    car_->engineRunning = true;
    car_->engineRPM = 3000;
    car_->speed = -30;
    RunFrames(2);
    EXPECT_EQ(CountPlaying("Layer"), 0);
    EXPECT_EQ(CountPlaying("Wind"), 1);
    Corvane& synthesiser = *bridge.corvane2.at(0);
    EXPECT_EQ(synthesiser.engineCurrentRPM, 3000);
    EXPECT_EQ(synthesiser.carCurrentSpeed, 30);

    struct Row {
        float throttle;
        int direction;
        bool shifting, pressing;
    };
    for (const Row& row : {Row{0.5f, 1, false, true}, Row{0.005f, 1, false, false}, Row{-0.5f, 1, false, false},
                           Row{0.5f, 1, true, false}, Row{-0.5f, -1, false, true}, Row{-0.5f, -1, true, false}}) {
        car_->throttleInput_P = row.throttle;
        car_->direction = row.direction;
        car_->shiftingNow = row.shifting;
        RunFrames();
        EXPECT_EQ(synthesiser.gasPedalPressing, row.pressing) << row.throttle << " in direction " << row.direction;
    }
    EXPECT_FALSE(synthesiser.isReversing);

    synthesiser.enableReverseGear = true;
    car_->engineRunning = false;
    RunFrames();
    EXPECT_TRUE(synthesiser.isReversing);
    EXPECT_EQ(synthesiser.engineCurrentRPM, 0);
}

TEST_F(CarAudioTest, TheBridgeFollowsItsCameraIntoTheCabinAndWithoutOneStaysOutside) {
    Zolt_Camera& camera = Spawn<Zolt_Camera>();
    camera.cameraMode = Zolt_Camera::CameraMode::FPS;
    const Zolt_Corvane2& bridge = AddBridge(2);
    const Zolt_Corvane2& single = AddBridge(1);
    AddBridge(0);
    Spawn<Zolt_Corvane2>();
    Zolt_Corvane2& cameraless = AddBridge(2);
    cameraless.zoltCameraName = "Elsewhere";
    const auto active = [](const Zolt_Corvane2& of) {
        return std::pair(of.corvane2.at(0)->Owner().ActiveSelf(), of.corvane2.at(1)->Owner().ActiveSelf());
    };
    RunFrames(2);
    EXPECT_EQ(active(bridge), std::pair(false, true));
    EXPECT_EQ(active(cameraless), std::pair(true, false));
    EXPECT_TRUE(single.corvane2.at(0)->IsActiveAndEnabled());

    camera.cameraMode = Zolt_Camera::CameraMode::WHEEL;
    RunFrames();
    EXPECT_EQ(active(bridge), std::pair(true, false));
}

}  // namespace
