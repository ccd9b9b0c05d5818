/*
 * Follows torque from the engine through clutch and gearbox to the differentials, and checks the
 * rules that each link applies on the way. Most tests drive the fixture's car with simulated keys
 * and then read the links' own fields. Some set a link's inputs directly, so that the expected
 * figures can be worked out by hand. Single steps matter here, because a change in one link may
 * show in the next only a step later.
 */
#include "tests/vehicle/car_test.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/input_manager.h"

namespace {

using DrivetrainTest = CarTest;
using Selector = Zolt_Gearbox::SemiAutomaticDNRPGear;
using Transmission = Zolt_Gearbox::TransmissionType;

TEST_F(DrivetrainTest, TheKeyStopsTheEngineAtOnceAndCranksItForASecond) {
    FakeInput::Tap(Key::I);
    Hold(Key::W, 2);
    EXPECT_LT(car->engineRPM, 1);
    EXPECT_LT(car->absoluteSpeed(), 0.5f);

    FakeInput::Tap(Key::I);
    RunFor(0.5);
    // A second tap while the engine is cranking neither cancels the start nor begins it afresh. At
    // 0.9 seconds after the first tap it still cranks, and at 1.1 seconds it runs.
    FakeInput::Tap(Key::I);
    RunFor(0.4);
    EXPECT_TRUE(car->engineStarting && !car->engineRunning);
    RunFor(0.2);
    EXPECT_TRUE(!car->engineStarting && car->engineRunning);
}

TEST_F(DrivetrainTest, TheLimiterCutsTheFuelNearTheMaximum) {
    Zolt_Engine& engine = *car->Engine();
    // In neutral the engine revs without load and reaches the limiter quickly.
    car->Gearbox()->ShiftToN();
    FakeInput::Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return engine.cutFuel; }, 3));
    EXPECT_GE(engine.engineRPM, 6825);
    // The cut is a flag that the fuel input follows one physics step later, so exactly one step
    // has to pass.
    RunFrames(1, Time::FixedDelta());
    EXPECT_EQ(engine.fuelInput, 0) << "in the step after the cut";
    EXPECT_TRUE(RunUntil([&] { return engine.fuelInput == 1; }, 1));
    FakeInput::Release(Key::W);
}

TEST_F(DrivetrainTest, TheTurboBoostsAboveHalfRevs) {
    Zolt_Engine& engine = *car->Engine();
    // With the speed overridden the engine stays at the given revs, so boost and torque depend on
    // the table alone.
    engine.overrideEngineRPM = engine.turboCharged = true;
    engine.fuelInput = 1;
    // Boost rises in a straight line from 0 at 3500 rpm to 12 psi at 7000: at 4500 rpm it is 12 *
    // 1000 / 3500 = 3.4286. Full boost multiplies torque by 1.75, so 3.4286 psi gives 1 + 0.75 *
    // 3.4286 / 12 = 1.2143, which turns 300 into 364.29.
    for (const auto& [rpm, psi, torque] :
         {std::array{750.0f, 0.0f, 240.0f}, {7000, 12, 255 * 1.75f}, {4500, 3.4286f, 364.29f}}) {
        engine.OverrideRPM(rpm);
        RunFrames(1, 0.02);
        EXPECT_NEAR(engine.turboChargePsi, psi, 0.001f);
        EXPECT_NEAR(engine.producedTorqueAsNM, torque, 0.01f);
    }
    // Lifting off while the turbo is still charged is what sets off the blow-out.
    engine.fuelInput = 0;
    RunFrames(1, 0.02);
    EXPECT_TRUE(engine.turboBlowOut);
}

TEST_F(DrivetrainTest, BeyondEveryShiftSpeedTheGearIsTheTopOne) {
    car->Clutch()->overrideClutch = true;  // Open, so the engine idles and asks for a lower gear.
    Launch(250);
    RunFor(1);
    EXPECT_EQ(car->currentGear, 5);
}

TEST_F(DrivetrainTest, ShiftingDownFromFirstReversesOnlyAtLowSpeed) {
    Zolt_InputManager::ToggleGear(Transmission::Manual);
    // The refused shift comes first, because the accepted one leaves the car in reverse.
    for (const auto& [kmh, reverses] : {std::pair(25.0f, false), {15.0f, true}}) {
        Launch(kmh);
        Zolt_InputManager::GearShiftDown();
        RunFor(0.3);
        EXPECT_EQ(car->reversingNow, reverses);
    }
}

TEST_F(DrivetrainTest, ParkHoldsTheCarUntilTheSelectorOrTheModeChanges) {
    Zolt_InputManager::AutomaticGear(Selector::P);
    Hold(Key::W, 1);
    EXPECT_EQ(car->producedGearboxTorque, 0);
    EXPECT_EQ(car->FrontAxle()->leftWheelCollider->WheelCollider()->brakeTorque, 1750);

    Zolt_InputManager::AutomaticGear(Selector::R);
    Hold(Key::W, 2);
    EXPECT_LT(car->speed, -10);

    Zolt_InputManager::AutomaticGear(Selector::P);
    // Time for the brakes to stop the car, which was reversing.
    RunFor(2);
    // Changing the mode has to release park by itself, as the selector isn't moved again.
    Zolt_InputManager::ToggleGear(Transmission::Automatic);
    Hold(Key::W, 2);
    EXPECT_GT(car->speed, 10);
}

TEST_F(DrivetrainTest, TheFasterWheelGetsLessTorque) {
    using enum Zolt_Differential::DifferentialType;
    Zolt_Differential& differential = *car->Differential();
    // Steering makes the wheels turn at different speeds. Hold lets go of W at its end, so it is
    // pressed again to keep torque flowing through the measurements.
    FakeInput::Press(Key::D);
    Hold(Key::W, 1.5);
    FakeInput::Press(Key::W);
    // Each row says how much of the torque moves from the left wheel to the right: a share of the
    // slip plus a fixed part with the slip's sign. With a slip of 0.1, Open gives 0.4 and 0.6,
    // Limited 0.48 and 0.52, Direct halves, and FullLocked sends everything to the slower wheel.
    for (const auto& [type, ofSlip, fixed] :
         {std::tuple(Open, 1.0f, 0.0f), {Limited, 0.2f, 0.0f}, {Direct, 0.0f, 0.0f}, {FullLocked, 0.0f, 0.5f}}) {
        differential.differentialType = type;
        RunFrames(1, 0.02);
        const float slip = (differential.leftWheelRPM - differential.rightWheelRPM) /
                           (differential.leftWheelRPM + differential.rightWheelRPM);
        const float taken = slip * ofSlip + Sign(slip) * fixed;
        // With hardly any slip the types would give nearly the same split and the checks below
        // would prove little.
        ASSERT_GT(std::abs(slip), 0.02f);
        EXPECT_NEAR(differential.outputLeft / differential.producedTorqueAsNM, 0.5f - taken, 1e-4f);
        EXPECT_NEAR(differential.outputRight / differential.producedTorqueAsNM, 0.5f + taken, 1e-4f);
    }
    FakeInput::Release(Key::W);
    FakeInput::Release(Key::D);
}

TEST_F(VehicleTest, TwoDifferentialsShareTheGearboxsTorque) {
    AddGround();
    Zolt_CarController& car = AddCar({.drivenAxles = DrivenAxles::All});
    FakeInput::Press(Key::W);
    RunFor(1);
    FakeInput::Release(Key::W);
    EXPECT_GT(car.producedGearboxTorque, 100);
    EXPECT_THAT(car.PoweredAxles(), testing::SizeIs(2));
    for (const Ref<Zolt_Differential> differential : car.Owner().GetAllInChildren<Zolt_Differential>()) {
        EXPECT_EQ(differential->receivedTorqueAsNM, car.producedGearboxTorque / 2);
    }
}

TEST_F(DrivetrainTest, SwitchingALinkOffAndOnForgetsAllThatItWasDoing) {
    Zolt_Engine& engine = *car->Engine();
    Zolt_Clutch& clutch = *car->Clutch();
    Zolt_Gearbox& gearbox = *car->Gearbox();
    Hold(Key::W, 1.5f);
    engine.Multiply(3);
    // The links must be busy first, or the zeros expected after the switch would mean nothing.
    ASSERT_NE(engine.engineVelocity, 0);
    ASSERT_NE(clutch.velocity, 0);
    ASSERT_GT(gearbox.producedTorqueAsNM, 0);

    // The element type is spelled out because pointers to three different classes don't deduce to
    // one list type.
    for (Zolt_Component* link : std::initializer_list<Zolt_Component*>{&engine, &clutch, &gearbox}) {
        link->SetEnabled(false);
        link->SetEnabled(true);
    }
    EXPECT_EQ(engine.engineVelocity, 0);
    EXPECT_EQ(engine.multiplier, 1);
    EXPECT_EQ(engine.engineRPM, engine.minEngineRPM) << "a running engine idles on";
    EXPECT_EQ(clutch.velocity, 0);
    EXPECT_EQ(clutch.clutchInput, 1);
    EXPECT_EQ(gearbox.producedTorqueAsNM, 0);
    EXPECT_EQ(gearbox.currentGear, 0);
    EXPECT_FALSE(gearbox.gearRatios.empty()) << "scene data stays";
}

}  // namespace
