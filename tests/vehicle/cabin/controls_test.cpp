/*
 * Works the controls of a player's car and measures how its cabin parts, wipers, brakes, jump mode
 * and police lights answer. Most tests take a gauge or a starting value, press a key or call the
 * car, run the simulation for a set time and compare the movement. The waits are tuned to the
 * animations, so a change to an animation's speed can fail a test whose end position is still
 * right.
 */
#include "content/cars/fittings/police_lights.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "tests/vehicle/player_car_test.h"
#include "vehicle/addons/jump_mode.h"
#include "vehicle/addons/police_lights.h"
#include "vehicle/cabin/brakes.h"
#include "vehicle/cabin/cabin_buttons.h"
#include "vehicle/cabin/driver_seat.h"
#include "vehicle/cabin/levers.h"
#include "vehicle/cabin/pedals.h"
#include "vehicle/cabin/wipers.h"
#include "vehicle/camera/exterior_cameras.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/zolt.h"
#include "vehicle/lights/lights.h"

namespace {

/// Measures how far a part has turned since the gauge was made.
struct Gauge {
    Ref<SceneObject> object;
    // Must stay below `object`: members are initialised in order, and a gauge is made from its
    // object alone.
    Quat rest = object->LocalRotation();

    // A size without a direction: 15 degrees either way reads 15.
    float Degrees() const { return Angle(rest, object->LocalRotation()); }
};

/// The player drives a copy of the saloon, which has only what its descriptions carry over.
class CabinTest : public VehicleTest {
protected:
    CabinTest() {
        AddGround();
        SceneObject& original = SceneObject::Assemble("Saloon", [](SceneObject& root) {
            // Switched off before it is filled, and left off, so that the copy is the car that
            // runs.
            root.SetActive(false);
            BuildPlayerCar(root, FindCarModel("saloon"), "test-car");
        });
        car = original.Copy().Get<Zolt_CarController>();
        car->Owner().SetActive(true);
        Zolt::RegisterPlayerVehicle(car, true, true);
        RunFor(1);
    }

    template <class T>
    Ref<T> Part(int index = 0) const {
        // `at` throws when the car has too few such parts, where plain indexing would be
        // undefined.
        return car->Owner().GetAllInChildren<T>().at(index);
    }
    template <class T>
    Gauge GaugeOn(int index = 0) const {
        return {Part<T>(index)->Owner()};
    }

    Ref<Zolt_PoliceLights> AddSiren(bool fitted) {
        SceneObject& object = car->Owner().AddChild("Siren");
        // Off while the lights are built and fitted; `fitted` then decides whether the finished
        // siren is switched on or stays hidden.
        object.SetActive(false);
        FitPoliceLights(object, BuildCarSiren(object, FindCarModel("saloon"), SirenStyle::LightBar));
        object.SetActive(fitted);
        return object.Get<Zolt_PoliceLights>();
    }

    Ref<Zolt_CarController> car;
};

TEST_F(CabinTest, TheSeatCarriesTheDriversEyeWithinItsLimits) {
    const Ref<Zolt_DriverSeat> seat = Part<Zolt_DriverSeat>();
    const auto eye = [this] {
        // The hood camera stands in for the eye. Its place is taken in the car's space, so
        // movement of the car itself does not count.
        return car->Owner().InverseTransformPoint(Part<Zolt_Exterior_Cameras>()->hoodCamera->Position());
    };
    const Vec3 middle = eye();
    // Both values lie outside the range from 0 to 1 and are expected to end at its nearest limit.
    seat->SetHeight(2);
    seat->SetForward(-1);
    RunFrames();
    EXPECT_EQ(seat->Height(), 1);
    EXPECT_EQ(seat->Forward(), 0);
    // The seat starts halfway up, so full height adds half of `heightLimit`, while going fully
    // back takes the whole `backLimit`.
    EXPECT_THAT(eye() - middle, IsNear(Vec3(0, seat->heightLimit / 2, -seat->backLimit), 0.002f));
}

TEST_F(CabinTest, PedalsAndPaddlesShowWhatTheDriverDoes) {
    const Gauge throttle = GaugeOn<Zolt_InteriorThrottlePedal>();
    const Gauge handbrake = GaugeOn<Zolt_InteriorManualHandbrake>();
    std::vector paddles{GaugeOn<Zolt_InteriorShifterPedal>(0), GaugeOn<Zolt_InteriorShifterPedal>(1)};
    // The order of the paddles in the car is not relied on: after this, index 0 is the one that
    // shifts up.
    if (Part<Zolt_InteriorShifterPedal>()->type != Zolt_InteriorShifterPedal::ShifterType::Up)
        std::swap(paddles[0], paddles[1]);

    FakeInput::Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return throttle.Degrees() > 14; }, 2));
    ASSERT_TRUE(RunUntil([this] { return car->currentGear == 1; }, 8));
    // A paddle moves briefly: it is caught here at its full 12 degrees, and 0.3 s later it has to
    // be back at rest.
    RunFor(0.12);
    EXPECT_NEAR(paddles[0].Degrees(), 12, 0.5f);
    EXPECT_NEAR(paddles[1].Degrees(), 0, 0.1f);

    FakeInput::Release(Key::W);
    FakeInput::Press(Key::Space);
    RunFor(0.3);
    EXPECT_NEAR(paddles[0].Degrees(), 0, 0.1f);
    EXPECT_TRUE(RunUntil([&] { return handbrake.Degrees() > 24 && throttle.Degrees() < 0.1f; }, 1));
}

TEST_F(CabinTest, APullOfTheHandleSwallowsFurtherTriggers) {
    const Gauge handle = GaugeOn<Zolt_InteriorHandbrakeHandle>();
    // Stopping the engine is the first trigger and pulls the handle.
    car->KillEngine();
    RunFor(0.4);
    EXPECT_NEAR(handle.Degrees(), 15, 0.1f);
    RunFor(0.2);
    // A second trigger, 0.6 s into the first pull. Had it begun a new pull, the handle would be
    // out 0.3 s later instead of at rest.
    car->SetCanControl(false);
    RunFor(0.3);
    EXPECT_NEAR(handle.Degrees(), 0, 0.1f);
}

TEST_F(CabinTest, TheIndicatorStalkSwingsFromLeftToRight) {
    const Gauge fromRest = GaugeOn<Zolt_InteriorSignalHandle>();
    car->Lights()->indicatorsLeft = true;
    RunFor(0.7);
    EXPECT_NEAR(fromRest.Degrees(), 15, 0.2f);

    // A new gauge, zeroed at the left position: from 15 degrees on one side to 15 on the other
    // makes 30, which a gauge from rest would show as 15 again.
    const Gauge fromLeft = GaugeOn<Zolt_InteriorSignalHandle>();
    std::swap(car->Lights()->indicatorsLeft, car->Lights()->indicatorsRight);
    RunFor(0.7);
    EXPECT_NEAR(fromLeft.Degrees(), 30, 0.2f);
}

TEST_F(CabinTest, WipersSweepAndTheirMotorRunsUntilTheyAreParked) {
    const Gauge arm = GaugeOn<Zolt_Wiper>();
    const Gauge stalk = GaugeOn<Zolt_WiperHandle>();
    const Ref<AudioSource> motor = arm.object->Get<AudioSource>();
    FakeInput::Tap(Key::P);
    // One stroke takes 0.75 s, so the samples at 0.75, 1.5 and 2.25 s fall on the turning points:
    // out, home, out.
    for (const float degrees : {80.0f, 0.0f, 80.0f}) {
        RunFor(0.75);
        EXPECT_NEAR(arm.Degrees(), degrees, 1);
    }
    EXPECT_NEAR(stalk.Degrees(), 15, 0.2f);

    // Switched off with the arm fully out. It needs another 0.75 s to get home, so the motor still
    // runs after 0.5 s and has stopped after 0.9 s.
    FakeInput::Tap(Key::P);
    RunFor(0.5);
    EXPECT_TRUE(motor->IsPlaying());
    RunFor(0.4);
    EXPECT_FALSE(motor->IsPlaying());
    EXPECT_NEAR(arm.Degrees(), 0, 0.1f);
}

TEST_F(CabinTest, DiscsHeatOnlyWhileBrakingAtSpeedAndEachGlowsAlone) {
    const Ref<Zolt_BrakeDisc> disc = Part<Zolt_BrakeDisc>();
    // Set by hand to watch the cooling of a standing car, which takes off 0.6 in the second that
    // follows.
    disc->heat = 45.6f;
    RunFor(1);
    EXPECT_NEAR(disc->heat, 45, 0.02f);
    EXPECT_NEAR(disc->renderer->materials[0]->emission.r, 5.99f, 0.02f);
    // The other disc stays dark, which would fail if the discs shared one material.
    EXPECT_EQ(Part<Zolt_BrakeDisc>(1)->renderer->materials[0]->emission.r, 0);

    FakeInput::Press(Key::W);
    ASSERT_TRUE(RunUntil([this] { return car->speed > 60; }, 10));
    FakeInput::Release(Key::W);
    FakeInput::Press(Key::S);
    // Lets the braking take hold before the heat is read for comparison.
    RunFor(0.4);
    const float before = disc->heat;
    RunFor(0.5);
    EXPECT_GT(disc->heat, before);
}

TEST_F(CabinTest, DiscsAndCalipersStayOnTheirWheelsThroughSteeringAndJumping) {
    const Ref<Zolt_Caliper> caliper = Part<Zolt_Caliper>();
    const Ref<Zolt_WheelCollider> wheel = caliper->wheelCollider;
    // Jump mode shifts the body against the wheels, so parts that followed the body instead of
    // their wheel would show it here.
    Part<Zolt_JumpMode>()->EnableJumpMode();
    FakeInput::Press(Key::D);
    RunFor(1.5);
    ASSERT_GT(wheel->WheelCollider()->steerAngle, 15);
    for (const SceneObject* part : {&caliper->Owner(), &*wheel->Owner().Get<Zolt_WheelNonRotating>()->models}) {
        EXPECT_THAT(part->Position(), IsNear(wheel->wheelModel->Position(), 0.002f));
        // Right is the direction of the axle, so this catches a part that fails to steer with the
        // wheel.
        EXPECT_THAT(part->Right(), IsNear(wheel->wheelModel->Right(), 0.01f));
    }

    // A caliper without a wheel has to switch itself off and log exactly one error.
    EXPECT_FALSE(Spawn<Zolt_Caliper>().Enabled());
    EXPECT_THAT(TakeLog(LogLevel::Error),
                testing::ElementsAre("WheelCollider is not selected for this caliper named Zolt_Caliper"));
}

TEST_F(CabinTest, JumpModeMovesTheBodyAndIsRefusedUntilItHasSettled) {
    const Ref<Zolt_JumpMode> jump = Part<Zolt_JumpMode>();
    const float height = car->Owner().Position().y;
    jump->EnableJumpMode();
    RunFor(2);
    // Jump mode lowers the body by 0.1 m.
    EXPECT_NEAR(car->Owner().Position().y, height - 0.1f, 0.01f);

    jump->DisableJumpMode();
    RunFor(1.8);
    // After 1.8 s the body is still on its way back, so the call has to be ignored. Half a second
    // later it is at its old height and the same call works.
    jump->EnableJumpMode();
    EXPECT_FALSE(jump->IsJumping());
    RunFor(0.5);
    EXPECT_NEAR(car->Owner().Position().y, height, 0.01f);
    jump->EnableJumpMode();
    EXPECT_TRUE(jump->IsJumping());
}

TEST_F(CabinTest, PoliceLightsFlashRedInEvenSecondsAndBlueInOddOnes) {
    const Ref<Zolt_PoliceLights> siren = AddSiren(true);
    siren->SetSiren(true);
    // Time, red and blue. Second 2 is even, so red is lit at 2.13 and dark between flashes at
    // 2.19; second 3 is odd, so blue is lit at 3.03. The times must rise and lie beyond the second
    // that the fixture has already run.
    for (const auto& [time, red, blue] : {std::tuple(2.13, 1, 0), std::tuple(2.19, 0, 0), std::tuple(3.03, 0, 1)}) {
        // Half a frame of slack picks the frame nearest to the wanted time, even if the clock
        // lands a hair short of it.
        ASSERT_TRUE(RunUntil([until = time] { return Time::Now() >= until - kFrame / 2; }, 4));
        EXPECT_NEAR(siren->redLights[0]->intensity, red, 0.2f) << time;
        EXPECT_NEAR(siren->blueLights[0]->intensity, blue, 0.2f) << time;
    }
    EXPECT_TRUE(siren->wail->IsPlaying());

    siren->SetSiren(false);
    RunFor(0.1);
    EXPECT_FALSE(siren->blueLights[0]->Enabled());
    EXPECT_FALSE(siren->wail->IsPlaying());
}

TEST_F(CabinTest, TheSirenButtonPrefersTheFittedSirenToAHiddenOne) {
    using enum Zolt_PoliceLights::SirenMode;
    const Ref<Zolt_SirenButton> button = Spawn<Zolt_SirenButton>([](Zolt_SirenButton& made) {
        made.Owner().Add<Button>();
        made.offMode = made.Owner().AddChild("Off");
        made.onMode = made.Owner().AddChild("On");
    });
    const auto click = [button] { button->Owner().Get<Button>()->onClick.Raise(); };
    // The hidden siren is added first, so a search that just took the first one would pick it.
    AddSiren(false);
    const Ref<Zolt_PoliceLights> fitted = AddSiren(true);
    click();
    EXPECT_EQ(fitted->sirenMode, On);
    EXPECT_TRUE(button->onMode->ActiveSelf());

    // With both sirens off, the button has to fall back on the first one in the car, hidden or
    // not.
    fitted->Owner().SetActive(false);
    const Ref<Zolt_PoliceLights> first = car->Owner().GetInChildren<Zolt_PoliceLights>(Include::Inactive);
    click();
    EXPECT_EQ(first->sirenMode, On);
}

}  // namespace
