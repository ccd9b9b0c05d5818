/*
 * Checks what becomes of a driver's inputs between the device and the car: how steering is shaped,
 * when pedals are dropped and which car a command reaches. Inputs come from overrides, held keys
 * or the manager's static commands. Results are read from the car after enough simulated steps for
 * them to pass through.
 */
#include "vehicle/input/car_input.h"

#include "tests/vehicle/car_test.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/events.h"
#include "vehicle/core/settings.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/input_manager.h"

namespace {

using CarInputTest = CarTest;

TEST_F(VehicleTest, SteeringIsShapedBySpeedAndSlide) {
    struct Case {
        float kmh, slide, asked, shaped;
    };
    Zolt_CarController& car = AddCar({}, {}, [](const RunningGear& gear) { gear.car->ineffectiveBehavior = true; });
    // At 100 km/h a full request shrinks to a fifth, while at 3 km/h a request of 5 is cut to 1. A
    // slide steers by itself: 0.4 gives 0.04 with no request, and 1.2 outweighs a request of -1.
    for (const Case& c : {Case{100, 0, 1, 0.2f},
                          {3, 0, 5, 1},
                          {100, 0.4f, 0, 0.04f},
                          {100, 0.4f, -1, -0.12f},
                          {100, 1.2f, -1, 0.04f}}) {
        RunFor(0.05);
        // Speed and slide are set again for each case because the simulation changes them; 100
        // km/h is about 27.8 m/s.
        car.Rigid()->SetVelocity(kForward * (c.kmh / 3.6f));
        for (const Ref<Zolt_WheelCollider> wheel : car.AllWheelColliders()) wheel->wheelSlipAmountSideways = c.slide;
        car.Inputs()->OverrideInputs({.steerInput = c.asked});
        RunFrames(1, Time::FixedDelta());  // One step, which shapes the input before the wheels move.
        EXPECT_NEAR(car.Inputs()->steerInput, c.shaped, 1e-4f) << c.kmh << " km/h, sliding by " << c.slide;
    }
}

TEST_F(CarInputTest, NoPedalSurvivesAChangeOfControl) {
    car->Inputs()->OverrideInputs({.throttleInput = 1});
    RunFrames(2);
    EXPECT_EQ(car->throttleInput_P, 1);
    // Both the throttle already applied and the key held from now on must be ignored.
    car->externalControl = true;
    Hold(Key::W, 0.1);
    EXPECT_EQ(car->throttleInput_P, 0);
}

TEST_F(CarInputTest, WithoutControlOnlyTheHandbrakeIsApplied) {
    car->Owner().SendMessage("SetCanControl", false);
    Hold(Key::W, 0.2);
    EXPECT_EQ(car->throttleInput_P, 0);
    EXPECT_EQ(car->handbrakeInput_V, 1);
    // The handbrake is held only by this setting, so clearing it lets go without control being
    // given back.
    car->Inputs()->applyHandBrakeOnDisable = false;
    RunFor(0.05);
    EXPECT_EQ(car->handbrakeInput_P, 0);
}

TEST_F(CarInputTest, OnlyThePlayersCarObeysAndReportsCommands) {
    Zolt_CarController& parked = AddCar({}, {{10, 0, 0}, {}});
    parked.canControl = false;
    std::vector<std::string> texts;
    Zolt_Events::OnZoltUIInformer->Add([&texts](const std::string& text) { texts.push_back(text); });

    Zolt_InputManager::TCS();
    EXPECT_FALSE(car->Stability()->TCS);
    EXPECT_TRUE(parked.Stability()->TCS);

    // Reports are sent only with this on, so the first switch, to False, is missing from the list
    // expected below.
    Zolt_Settings::Instance()->useInputDebugger = true;
    Zolt_InputManager::TCS();
    Zolt_InputManager::AutomaticGear(Zolt_Gearbox::SemiAutomaticDNRPGear::N);
    Zolt_InputManager::StartEngine();
    // With its inputs disabled the car no longer reports commands, so ABS adds no text.
    car->Inputs()->SetEnabled(false);
    Zolt_InputManager::ABS();
    EXPECT_THAT(texts, testing::ElementsAre("Switched TCS To True", "Automatic Gearbox = N", "Killing Engine"));
}

}  // namespace
