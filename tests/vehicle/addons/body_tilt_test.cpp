#include "vehicle/addons/body_tilt.h"

#include "content/cars/drivable_car.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/effects/damage.h"
#include "vehicle/lights/lights.h"

namespace {

class BodyTiltTest : public VehicleTest {
protected:
    BodyTiltTest() {
        AddGround();
        root_ = SceneObject::Assemble(
            "Car", [this](SceneObject& root) { body_ = BuildPlayerCar(root, FindCarModel("saloon"), "car").body; });
        tilt_ = root_->GetInChildren<Zolt_BodyTilt>();
        RunFor(0.5);
    }

    void SlideRight() {
        for (int frame = 0; frame < 90; ++frame) {
            root_->Get<Rigidbody>()->SetVelocity(root_->TransformDirection({6, 0, 6}));
            RunFrames();
        }
    }

    float Roll(const SceneObject& object) const { return SignedAngle(root_->Up(), object.Up(), root_->Forward()); }

    Ref<SceneObject> root_;
    CarBody body_;
    Ref<Zolt_BodyTilt> tilt_;
};

TEST_F(BodyTiltTest, TheBodyLeansAsOnePieceUpToTheLimitAndTheHingesStay) {
    const SceneObject& shell = body_.shell->Owner();
    const std::array<Ref<SceneObject>, 4> carried{body_.doors[0].handle, body_.cabin.driverSeat, body_.bootLid.object,
                                                  root_->GetInChildren<Zolt_Lights>()->Owner()};
    std::vector<Vec3> onShell;
    for (const Ref<SceneObject> part : carried) onShell.push_back(shell.InverseTransformPoint(part->Position()));

    SlideRight();
    EXPECT_NEAR(Roll(shell), -4, 0.05);
    EXPECT_NEAR(Roll(*body_.doors[0].hinge.object), 0, 0.2);
    for (size_t i = 0; i < carried.size(); ++i) {
        EXPECT_THAT(shell.InverseTransformPoint(carried[i]->Position()), IsNear(onShell[i], 0.004f))
            << carried[i]->Name();
    }
    tilt_->SetEnabled(false);
    EXPECT_NEAR(Roll(shell), 0, 0.05);
}

TEST_F(BodyTiltTest, ACopyLeansByItself) {
    const SceneObject& original = *std::exchange(root_, root_->Copy(Pose{{50, 0, 0}}));
    SlideRight();
    EXPECT_NEAR(Roll(*root_->FindChild("Sprung Body")), -4, 0.05);
    EXPECT_NEAR(Roll(root_->GetInChildren<Zolt_Lights>()->Owner()), -4, 0.05);
    EXPECT_NEAR(Angle(original.FindChild("Sprung Body")->LocalRotation(), Quat()), 0, 0.05);
}

TEST_F(BodyTiltTest, ATargetIsPutInAHolderOnceAndCanBeTakenOut) {
    Zolt_BodyTilt_Anchor& anchor = *tilt_->Anchor();
    SceneObject& rack = root_->AddChild("Rack", {0, 1.5f, 0});
    rack.Add<Zolt_DetachablePart>();
    EXPECT_TRUE(anchor.AddTarget(rack));
    EXPECT_FALSE(anchor.AddTarget(rack));
    EXPECT_TRUE(anchor.CheckParentConsts());
    EXPECT_FALSE(anchor.CheckParentConsts());
    const Ref<SceneObject> holder = rack.Parent();
    EXPECT_EQ(holder->Name(), "ParentConstraint_Rack");
    EXPECT_EQ(rack.GetLayer(), LayerNamed("Zolt_DetachablePart"));
    EXPECT_EQ(holder->Get<ConfigurableJoint>()->ConnectedBody(), root_->Get<Rigidbody>());

    SlideRight();
    EXPECT_NEAR(Roll(rack), -4, 0.05);
    holder->Get<Zolt_ParentConst>()->Restore();
    RunFrames();
    EXPECT_EQ(rack.Parent(), root_);
    EXPECT_FALSE(holder);
}

}  // namespace
