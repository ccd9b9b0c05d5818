/*
 * Tests wheel colliders on a car with four of them: resting, driving, braking, steering, parking,
 * crashing and towing. The fixture builds the car at a given pose and sets torque, steering and
 * brakes on its wheels. Building again points the members at a new car and leaves the old one in
 * the scene, so loops that reuse a place switch the old car off first. Expected values come from
 * plain mechanics, with tolerances for slip, damping and suspension.
 */
#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "tests/engine/physics/physics_test.h"

namespace {

constexpr float kRestHeight = 0.43f;  // The wheel's radius and half its travel.

class WheelTest : public PhysicsTest {
protected:
    /// Its origin is level with the wheel mounts. Wheels 0 and 1 are the front ones, left first.
    void BuildCar(const Pose& pose = {{0, kRestHeight, 0}}) {
        car_ = SceneObject::Create("Car");
        car_->SetWorldPose(pose);
        body_ = car_->Add<Rigidbody>();
        body_->SetMass(1400);
        body_->SetCenterOfMass({0, 0.05f, 0.15f});
        // The box ends 0.2 below the origin, so at rest it clears the ground by 0.23 m.
        AddBox(*car_, {1.8f, 0.9f, 4.2f}).SetCenter({0, 0.25f, 0});
        wheels_.clear();
        // The order of the two loops numbers the wheels, and Drive and Steer rely on it: 0 and 1
        // steer, 2 and 3 are driven.
        for (const float z : {1.3f, -1.3f}) {
            for (const float x : {-0.8f, 0.8f})
                wheels_.push_back(car_->AddChild("Wheel", {x, 0, z}).Add<WheelCollider>());
        }
    }

    void Drive(float torque) { wheels_[2]->motorTorque = wheels_[3]->motorTorque = torque; }
    void Steer(float degrees) { wheels_[0]->steerAngle = wheels_[1]->steerAngle = degrees; }
    void Brake(float torque) {
        for (const auto wheel : wheels_) wheel->brakeTorque = torque;
    }
    void RollAt(float speed) {
        for (int i = 0; i < 60; ++i) {
            // The speed is set again at each of 60 steps, which gives the wheels time to spin up
            // to it and the suspension time to settle.
            body_->SetVelocity(car_->Forward() * speed);
            Step();
        }
    }

    Ref<SceneObject> car_;
    Ref<Rigidbody> body_;
    std::vector<Ref<WheelCollider>> wheels_;
};

TEST_F(WheelTest, RestsLevelAtTheTargetPositionAndWakesWhenThatChanges) {
    const BoxCollider& ground = Ground();
    BuildCar({{0, 1, 0}});
    RunFor(6);
    EXPECT_THAT(car_->Position(), IsNear(Vec3(0, kRestHeight, 0), 0.02f));
    EXPECT_THAT(car_->Up(), IsNear(kUp, 0.002f));
    EXPECT_NEAR(wheels_[0]->WorldPose().position.y, 0.33f, 0.003f);
    EXPECT_EQ(wheels_[0]->GroundHit().collider, &ground);
    // One front and one rear wheel carry one side of the car, half of its 1400 kg. They are added
    // up because the centre of mass is not midway between the axles.
    EXPECT_NEAR(wheels_[0]->GroundHit().force + wheels_[2]->GroundHit().force, 700 * 9.81f, 30);
    EXPECT_TRUE(body_->IsSleeping());

    // The car is asleep here, so the change itself has to wake it.
    for (const auto wheel : wheels_) wheel->suspensionSpring.targetPosition = 0.75f;
    RunFor(2);
    // With 0.2 m of travel, a target of 0.75 leaves 0.25 * 0.2 = 0.05 m above the radius of 0.33.
    EXPECT_NEAR(car_->Position().y, 0.38f, 0.003f);
}

TEST_F(WheelTest, TorqueAcceleratesTheCarStraightAheadInEitherDirection) {
    Ground();
    for (const float sign : {1.0f, -1.0f}) {
        BuildCar({{sign * 10, kRestHeight, 0}});
        Drive(700 * sign);
        RunFor(10);
        // Two wheels with 700 Nm each push with 1400 / 0.33 = 4242 N, which gives 1400 kg about
        // 30.3 m/s in 10 s before the losses.
        EXPECT_NEAR(body_->Velocity().z, 29 * sign, 1);  // Less the wheels' inertia and damping.
        EXPECT_NEAR(car_->Position().x, sign * 10, 0.1f);
        EXPECT_NEAR(wheels_[0]->Rpm(), body_->Velocity().z / 0.33f * 30 / kPi, 5);
        EXPECT_THAT(wheels_[2]->GroundHit().forwardSlip * sign, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.2f)));
    }
}

TEST_F(WheelTest, LockedWheelsSlideAtTheAsymptoteAndStopDead) {
    Ground();
    BuildCar();
    RollAt(27.8f);
    const float start = car_->Position().z;
    Brake(6000);
    RunFor(0.5);
    // A slip of -1 means that the wheel stands still while the car slides on.
    EXPECT_NEAR(wheels_[0]->GroundHit().forwardSlip, -1, 0.01f);
    for (int i = 0; i < 250; ++i) {
        Step();
        // A brake may stop a wheel but not turn it backwards.
        ASSERT_GE(wheels_[0]->Rpm(), 0);
    }
    // Sliding with a grip of 0.8 takes v² / (2 * 0.8 * g), about 49 m.
    EXPECT_NEAR(car_->Position().z - start, 27.8f * 27.8f / (2 * 0.8f * 9.81f), 2);
    EXPECT_LT(glm::length(body_->Velocity()), 0.002f);
    EXPECT_NEAR(wheels_[0]->GroundHit().forwardSlip, 0, 0.002f);
}

TEST_F(WheelTest, PositiveSteerTurnsRightAndTheTyresSlideOutwards) {
    Ground();
    BuildCar();
    RollAt(15);
    Steer(4);
    RunFor(1.5);
    // The yaw rate of a car that follows its front wheels is v * tan(angle) / wheelbase, here
    // about 0.40 rad/s with axles 2.6 m apart.
    EXPECT_NEAR(body_->AngularVelocity().y, 15 * std::tan(4 * kDegToRad) / 2.6f, 0.06f);
    EXPECT_GT(car_->Position().x, 2);
    for (const auto wheel : wheels_) EXPECT_LT(wheel->GroundHit().sidewaysSlip, -0.02f);
}

TEST_F(WheelTest, FullLockAtSpeedNeitherRollsTheCarNorExceedsTheGrip) {
    Ground();
    BuildCar();
    RollAt(40);
    Steer(35);
    for (int i = 0; i < 200; ++i) {
        const Vec3 before = body_->Velocity();
        Step();
        // The change of horizontal velocity in one step, as an acceleration. The vertical part is
        // removed because the suspension adds to it.
        ASSERT_LT(glm::length(ProjectOnPlane(body_->Velocity() - before, kUp)) / Time::FixedDelta(), 10.5f);
        // This allows a lean of about 11 degrees.
        ASSERT_GT(car_->Up().y, 0.98f);
    }
}

TEST_F(WheelTest, ABrakedCarHoldsStillOnASlopeEvenAwakeAndRollsOnceReleased) {
    const Quat slope = FromEuler(-std::atan(0.15f) * kRadToDeg, 0, 0);
    // The box is moved half its thickness along its own down direction, so its surface passes
    // through the origin.
    Box("Slope", slope * Vec3(0, -0.5f, 0), {200, 1, 200}, slope);
    // The car is placed in the slope's frame and turned by 40 degrees, so its weight pulls
    // sideways as well as along the wheels.
    BuildCar(Pose{{}, slope} * Pose{{0, kRestHeight, 0}, FromEuler(0, 40, 0)});
    wheels_[2]->brakeTorque = wheels_[3]->brakeTorque = 1750;
    RunFor(1.5);
    const Vec3 parked = car_->Position();
    for (int i = 0; i < 1000; ++i) {
        // Sleep would hide a slow creep, so the body is kept awake for all 1000 steps, 20 s.
        body_->WakeUp();
        Step();
    }
    EXPECT_THAT(car_->Position(), IsNear(parked, 0.01f));
    ASSERT_TRUE(RunUntil([&] { return body_->IsSleeping(); }, 3));

    Brake(0);
    RunFor(2);
    // Along its heading the car gains about 1.1 m/s², roughly 2.2 m in 2 s.
    EXPECT_GT(glm::distance(car_->Position(), parked), 1.5f);
}

TEST_F(WheelTest, IgnoresItsOwnVehicleAndTriggersAndSpinsFreelyInTheAir) {
    BuildCar({{0, 50, 0}});
    body_->SetUseGravity(false);
    // The part sits right below wheel 2 and has a rigidbody of its own, yet it still belongs to
    // the vehicle and must not count as ground.
    SceneObject& part = car_->AddChild("Part", {-0.8f, -0.3f, -1.3f});
    AddBox(part, Vec3(0.2f));
    part.Add<Rigidbody>().SetUseGravity(false);
    // The slab's top at 49.7 is within reach of the wheels, whose lowest point is 50 - 0.2 - 0.33
    // = 49.47.
    Box("Trigger", {0, 49.5f, 0}, {10, 0.4f, 10}).SetTrigger(true);
    wheels_[2]->wheelDampingRate = 5;
    Drive(100);
    RunFor(4);
    EXPECT_FALSE(wheels_[2]->IsGrounded());
    // The wheel stops gaining speed when damping equals torque: 100 / 5 = 20 rad/s, about 191
    // turns a minute.
    EXPECT_NEAR(wheels_[2]->Rpm(), 20 * 30 / kPi, 0.5f);
}

TEST_F(WheelTest, ACarAtFullSpeedNeverPassesAThinWall) {
    Ground();
    Box("Wall", {0, 1.5f, 10}, {20, 3, 0.3f});
    Quad("Sheet", {{30, 0, 9.85f}, {50, 0, 9.85f}, {50, 3, 9.85f}, {30, 3, 9.85f}});
    for (int i = 0; i < 40; ++i) {
        // Cars alternate between the box and the one-sided sheet 40 m away. The starts spread over
        // 1.4 m, about the 1.39 m covered in a step, so the wall is met at different points within
        // a step.
        BuildCar({{i % 2 * 40, kRestHeight, i * 0.035f}, FromEuler(0, i % 5 * 8.0f, 0)});
        body_->SetVelocity(car_->Forward() * 69.5f);
        Step(20);
        // Both barriers have their near face at z = 9.85.
        EXPECT_LT(car_->Position().z, 9.2f) << i;
        EXPECT_LT(car_->Position().y, 2) << i;
        car_->SetActive(false);
    }
}

TEST_F(WheelTest, ACarScrapingAlongABarrierDoesNotCatchOnItsSeams) {
    Ground();
    // Fifty separate pieces make up each barrier, with a seam every 4 m where a corner of the car
    // could catch.
    for (float z = 0; z < 200; z += 4) {
        Quad("Sheet", {{1.2f, 0, z}, {1.2f, 0, z + 4}, {1.2f, 1, z + 4}, {1.2f, 1, z}});
        Box("Block", {41.4f, 0.5f, z + 2}, {0.4f, 1, 4});
    }
    for (int i = 0; i < 40; ++i) {
        BuildCar({{i % 2 * 40, kRestHeight, i * 0.1f}, FromEuler(0, 2 + i % 5, 0)});
        body_->SetVelocity(car_->Forward() * 40.0f);
        // A slight turn to the right keeps the car pressed against the barrier.
        Steer(1);
        Step(75);
        EXPECT_GT(body_->Velocity().z, 28) << i;
        car_->SetActive(false);
    }
}

TEST_F(WheelTest, TowsATrailerRoundABendAndTakesItAlongWhenTeleported) {
    Ground();
    BuildCar();
    Rigidbody& trailer = Crate({0, kRestHeight, -5}, 400, {1.6f, 0.4f, 2.5f});
    // These wheels are not in wheels_, so Drive and Brake do not reach them.
    for (const float x : {-0.8f, 0.8f}) trailer.Owner().AddChild("Wheel", {x, 0, -0.2f}).Add<WheelCollider>();
    ConfigurableJoint& hitch = trailer.Owner().Add<ConfigurableJoint>();
    // The anchor is at z = -5 + 2.7 = -2.3, the point behind the car from which gap() measures.
    hitch.SetAnchor({0, 0, 2.7f});
    hitch.SetAngularLimits({30, 180, 15});
    hitch.SetConnectedBody(body_);
    const auto gap = [&] {
        return glm::distance(car_->TransformPoint({0, 0, -2.3f}), trailer.Owner().TransformPoint(hitch.Anchor()));
    };

    Drive(250);
    Steer(15);
    RunFor(8);
    EXPECT_LT(gap(), 0.01f);
    EXPECT_NEAR(SignedAngle(trailer.Owner().Forward(), car_->Forward(), kUp), 28, 8);
    EXPECT_GT(trailer.Owner().Up().y, 0.99f);

    Drive(0);
    Brake(3000);
    body_->SetVelocity({});
    body_->SetAngularVelocity({});
    // The test moves the car alone. The trailer, about 500 m away by then, has to come along, or
    // the hitch would be torn open or pull the car back.
    car_->SetWorldPose({{500, kRestHeight, 0}, {}});
    RunFor(1);
    EXPECT_THAT(car_->Position(), IsNear(Vec3(500, kRestHeight, 0), 0.1f));
    EXPECT_LT(gap(), 0.01f);
}

}  // namespace
