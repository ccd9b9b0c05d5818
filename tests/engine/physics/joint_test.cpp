/*
 * Drives a car and its door, two rigidbodies joined by a hinge, through motors, crashes, teleports
 * and breaking joints. The fixture assembles a car, copies it and hands each test the copy, so the
 * hinge under test is a copied one whose connection must lead to the copied car. With gravity at
 * zero, bodies move by motors, velocities, impulses and contacts until a test sets gravity itself.
 * A test changes a body or joint, runs simulated time and compares the result with values worked
 * out by hand.
 */
#include "engine/physics/joint.h"

#include "tests/engine/physics/physics_test.h"

namespace {

/// A weightless car with a left-hand door, built as a template would be and then copied.
class JointTest : public PhysicsTest {
protected:
    JointTest() {
        Physics::SetGravity({});
        SceneObject& original = SceneObject::Assemble("Car", [](SceneObject& car) {
            car.Add<Rigidbody>().SetMass(1400);
            AddBox(car, {1.8f, 1, 4.2f});
            SceneObject& door = car.AddChild("Door", kHinge);
            // The box reaches from z = -1.1 to 0, which puts the hinge at the door's front edge.
            AddBox(door, {0.1f, 0.9f, 1.1f}).SetCenter({0, 0, -0.55f});
            door.Add<Rigidbody>().SetMass(25);
            door.Get<Rigidbody>()->SetAngularDrag(10);
            HingeJoint& hinge = door.Add<HingeJoint>();
            hinge.SetConnectedBody(car.Get<Rigidbody>());
            hinge.SetLimits({0, 60});
            hinge.SetUseLimits(true);
        });
        // Away from the origin and turned, so that local and world poses cannot be mixed up
        // unnoticed.
        car_ = original.Copy({{5, 0, 0}, FromEuler(0, 90, 0)});
        original.SetActive(false);
        body_ = car_->Get<Rigidbody>();
        door_ = car_->Child(0);
        hinge_ = door_->Get<HingeJoint>();
    }

    void RunMotor(float velocity) {
        // The second value stays positive when the door is to swing back: -60 gives {-60, 60}.
        hinge_->SetMotor({velocity, std::abs(velocity)});
        hinge_->SetUseMotor(true);
    }

    static constexpr Vec3 kHinge{-0.9f, 0, 0.8f};
    Ref<SceneObject> car_;
    Ref<SceneObject> door_;
    Ref<Rigidbody> body_;
    Ref<HingeJoint> hinge_;
};

TEST_F(JointTest, TheMotorWakesADoorAndSwingsItOutToItsLimitAndBack) {
    RunFor(2.5);
    ASSERT_TRUE(body_->IsSleeping());
    RunMotor(60);
    RunFor(0.6);
    // At 60 degrees a second, 0.6 s would give 36 degrees; the range from 28 to 38 leaves room for
    // the door to gather speed.
    EXPECT_NEAR(hinge_->Angle(), 33, 5);
    RunFor(1);
    EXPECT_NEAR(hinge_->Angle(), 60, 0.5f);
    EXPECT_THAT(door_->LocalRotation() * -kForward, IsNear(Vec3(-0.866f, 0, -0.5f), 0.02f));

    // The joint must not take the open pose as its new zero, or the way back would end at the
    // wrong angle.
    car_->SetActive(false);
    car_->SetActive(true);
    EXPECT_NEAR(hinge_->Angle(), 60, 0.5f);
    RunMotor(-60);
    RunFor(1.5);
    EXPECT_NEAR(hinge_->Angle(), 0, 0.5f);
    EXPECT_TRUE(RunUntil([&] { return body_->IsSleeping(); }, 4));
}

TEST_F(JointTest, ALatchedDoorStaysExactlyInPlaceThroughCornersAndCrashes) {
    hinge_->SetLatched(true);
    Box("Wall", {60, 0, 0}, {1, 100, 100});
    body_->SetVelocity({60, 0, 0});
    body_->SetAngularVelocity({0, 3, 0});
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        ASSERT_THAT(door_->LocalPosition(), IsNear(kHinge, 0.005f)) << frame;
        ASSERT_NEAR(hinge_->Angle(), 0, 0.01f);
    }
    EXPECT_LT(car_->Position().x, 60);
}

TEST_F(JointTest, TeleportingAFastCarThrowsNeitherItNorItsDoor) {
    body_->SetVelocity({60, 0, 0});
    RunFor(0.5);
    car_->SetWorldPose({{0, 0, 300}, FromEuler(0, 200, 0)});
    // The car alone is stopped by hand. A door that kept its speed or stayed behind would drag the
    // car off by more than the centimetre allowed.
    body_->SetVelocity({});
    RunFor(0.5);
    EXPECT_THAT(car_->Position(), IsNear(Vec3(0, 0, 300), 0.01f));
    EXPECT_NEAR(hinge_->Angle(), 0, 0.5f);
}

TEST_F(JointTest, AOneWayJointCarriesItsBodyUnfeltToWhereverItsAnchorIsMoved) {
    SceneObject& seat = car_->AddChild("Seat", {0.4f, 0, 0});
    seat.Add<Rigidbody>().SetMass(500);
    ConfigurableJoint& joint = seat.Add<ConfigurableJoint>();
    joint.SetConnectedBody(body_);
    joint.SetOneWay(true);
    hinge_->SetLatched(true);
    // The car and its latched door weigh 1425 kg, so the impulse gives 10 m/s. If the 500 kg seat
    // were felt, it would be about 7.4.
    body_->AddForce({0, 0, 14250}, ForceMode::Impulse);
    joint.SetConnectedAnchor(joint.ConnectedAnchor() + Vec3(0, 0.1f, 0));
    RunFor(0.5);
    EXPECT_THAT(body_->Velocity(), IsNear(Vec3(0, 0, 10), 0.05f));
    EXPECT_THAT(seat.LocalPosition(), IsNear(Vec3(0.4f, 0.1f, 0), 0.002f));
}

TEST_F(JointTest, BreaksUnderTooMuchForceAndOutlivesItsConnectedBody) {
    Rigidbody& load = Crate({0, 10, 0}, 100);
    ConfigurableJoint& joint = load.Owner().Add<ConfigurableJoint>();
    joint.SetConnectedBody(body_);
    // The joint has to survive steps in which its connected body is gone. Gravity is still off, so
    // the load stays at y = 10.
    car_->Destroy();
    Step(2);

    int breaks = 0;
    joint.OnBreak.Add([&] { ++breaks; });
    // Without a body the joint holds the load to the world.
    joint.SetConnectedBody(nullptr);
    joint.SetBreakForce(1500);
    Physics::SetGravity({0, -10, 0});
    RunFor(0.5);
    EXPECT_NEAR(load.Owner().Position().y, 10, 0.001f);
    // At 10 m/s², 100 kg pulls with 1000 N and holds, while 200 kg pulls with 2000 N, over the
    // limit of 1500.
    load.SetMass(200);
    RunFor(1);
    EXPECT_EQ(breaks, 1);
    EXPECT_LT(load.Owner().Position().y, 7);
}

}  // namespace
