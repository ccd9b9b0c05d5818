/*
 * Checks steering, handbrake, punctures, ground grip and the slip aids at the level of single
 * wheels. Tests act on the car or its Zolt_WheelCollider parts, let frames run, and read the
 * outcome from the physics wheel behind WheelCollider(). The ground cases build their own scene,
 * since the surface has to be chosen before the car settles on it.
 */
#include "engine/physics/terrain.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/ground_materials.h"
#include "vehicle/core/zolt.h"

namespace {

using WheelTest = CarTest;

TEST_F(WheelTest, TheInnerWheelSteersFurtherAndTheModelsFollow) {
    Hold(Key::D, 1);
    Zolt_WheelCollider& left = *car->FrontAxle()->leftWheelCollider;
    Zolt_WheelCollider& right = *car->FrontAxle()->rightWheelCollider;
    // In a right turn the right wheel is the inner one and follows the tighter circle, so it needs
    // the larger angle.
    EXPECT_NEAR(right.WheelCollider()->steerAngle, 46.1f, 0.05f);
    EXPECT_NEAR(left.WheelCollider()->steerAngle, 36.8f, 0.05f);

    EXPECT_EQ(left.wheelModel->Name(), "Pivot_Wheel Model");
    EXPECT_THAT(left.wheelModel->Child(0).Position(), IsNear(RunningGearSpec().wheelCenters[0], 0.01f));
    EXPECT_NEAR(SignedAngle(kRight, left.wheelModel->Right(), kUp), 36.8f, 0.5f);
}

TEST_F(WheelTest, TheHandbrakeHoldsAndLoosensOnlyTheRearWheels) {
    Hold(Key::Space, 0.2);
    const WheelCollider& rear = *car->RearAxle()->leftWheelCollider->WheelCollider();
    const WheelCollider& front = *car->FrontAxle()->leftWheelCollider->WheelCollider();
    EXPECT_FLOAT_EQ(rear.brakeTorque, 1750);
    EXPECT_FLOAT_EQ(rear.sidewaysFriction.stiffness, 0.8f);
    EXPECT_EQ(front.brakeTorque, 0);
    EXPECT_EQ(front.sidewaysFriction.stiffness, 1);
}

TEST_F(WheelTest, APunctureShrinksTheTyreOnceUntilItIsInflated) {
    Zolt_WheelCollider& wheel = *car->AllWheelColliders()[0];
    wheel.Deflate();
    wheel.Deflate();
    RunFor(0.1);
    // The second Deflate() must change nothing: one puncture leaves 0.33 × 0.8 = 0.264 m, two
    // would leave 0.211 m.
    EXPECT_FLOAT_EQ(wheel.WheelCollider()->radius, 0.33f * 0.8f);
    EXPECT_FLOAT_EQ(wheel.WheelCollider()->forwardFriction.stiffness, 0.5f);
    wheel.Inflate();
    // Checked without running a frame, so Inflate() has to restore the radius at once.
    EXPECT_FLOAT_EQ(wheel.WheelCollider()->radius, 0.33f);
}

TEST_F(VehicleTest, TheGroundSetsTheGripAndAMissingEntryIsNeutral) {
    AddGround("Sand");
    Zolt_WheelCollider& wheel = *AddCar().AllWheelColliders()[0];
    RunFor(0.2);
    EXPECT_EQ(wheel.groundIndex, 3);
    EXPECT_LT(wheel.WheelCollider()->forwardFriction.stiffness, 0.8f);

    // The wheel had low grip from the sand entry. With the list empty it must return to exactly 1,
    // not keep the last value or index past the end.
    Zolt_GroundMaterials::Instance()->frictions.clear();
    RunFor(0.2);
    EXPECT_EQ(wheel.WheelCollider()->forwardFriction.stiffness, 1);
}

TEST_F(VehicleTest, ATerrainsLayersChooseTheGround) {
    // Grass, then grass overlaid with dirt, then sand, along x.
    const auto data = std::make_shared<TerrainData>(
        TerrainData{30, 30, 2, 2, {0, 0, 0, 0}, 3, 1, 3, {1, 0, 0, 0.9f, 0.1f, 0, 0, 0, 1}});
    SceneObject::Assemble("Terrain", [&](SceneObject& object) {
        object.SetLocalPosition({100, 0, 0});
        object.Add<Terrain>().terrainData = data;
        auto& collider = object.Add<TerrainCollider>();
        collider.SetData(data);
        collider.SetMaterial(PhysicsMaterial::Named("Terrain"));
    });
    Zolt_CarController& car = AddCar();
    // The 30 m are split into three cells of 10 m, and each x is the middle of one. In the second,
    // dirt at 0.1 beats grass at 0.9, so the layer with the largest weight does not simply win.
    for (const auto& [x, ground] : {std::pair(105, 1), {115, 2}, {125, 3}}) {
        Zolt::Transport(car, {x, 0, 15}, {});
        RunFor(0.3);
        EXPECT_EQ(car.AllWheelColliders()[0]->groundIndex, ground) << x;
    }
}

TEST_F(VehicleTest, TheAidsKeepTheWheelsFromSpinningAndLockingOnGrass) {
    struct Slips {
        float driving = 0;
        float braking = 0;
    };
    const auto measure = [&](bool aided) {
        RestartEmpty();
        AddGround("Grass");
        Zolt_CarController& car = AddCar({.torque = 450});
        RunFor(0.2);
        car.Stability()->TCS = car.Stability()->ABS = aided;
        const auto meanSlip = [&](Key pedal, int frames) {
            FakeInput::Press(pedal);
            float sum = 0;
            for (int frame = 0; frame < frames; ++frame) {
                RunFrames();
                sum += car.RearAxle()->ForwardSlipSum() / 2;
            }
            FakeInput::Release(pedal);
            return sum / static_cast<float>(frames);
        };
        // Braced initialisers are evaluated left to right, so the car accelerates first and then
        // brakes from the speed it has gained.
        return Slips{meanSlip(Key::W, 360), meanSlip(Key::S, 60)};
    };
    const Slips aided = measure(true);
    const Slips unaided = measure(false);
    EXPECT_LT(aided.driving, unaided.driving * 0.8f);
    // Slip is negative under braking, so both sides are negated to compare sizes: with -0.5
    // unaided, the aided mean must stay below 0.4.
    EXPECT_LT(-aided.braking, -unaided.braking * 0.8f);
}

}  // namespace
