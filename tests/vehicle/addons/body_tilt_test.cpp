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

    /// As the object is drawn.
    float Roll(const SceneObject& object) const {
        const Vec3 up = glm::normalize(Vec3(object.DrawnMatrix()[1]));
        return SignedAngle(root_->Up(), up, root_->Forward());
    }
    /// Where the part is drawn, in the frame in which the shell is drawn.
    static Vec3 DrawnOn(const SceneObject& shell, const SceneObject& part) {
        return Vec3(glm::inverse(shell.DrawnMatrix()) * part.DrawnMatrix()[3]);
    }

    Ref<SceneObject> root_;
    CarBody body_;
    Ref<Zolt_BodyTilt> tilt_;
};

TEST_F(BodyTiltTest, TheBodyLeansAsOnePieceUpToTheLimitAndTheHingesStay) {
    const SceneObject& shell = body_.shell->Owner();
    const std::array<Ref<SceneObject>, 4> carried{body_.doors[0].handle, body_.cabin.driverSeat, body_.bootLid.object,
                                                  root_->GetInChildren<Zolt_Lights>()->Owner()};
    std::vector<Vec3> onShell;
    for (const Ref<SceneObject> part : carried) onShell.push_back(DrawnOn(shell, *part));

    SlideRight();
    EXPECT_NEAR(Roll(shell), -4, 0.05);
    EXPECT_NEAR(SignedAngle(root_->Up(), shell.Up(), root_->Forward()), 0, 1e-3) << "only the drawing leans";
    EXPECT_NEAR(Roll(*body_.doors[0].hinge.object), 0, 0.2);
    for (size_t i = 0; i < carried.size(); ++i) {
        EXPECT_THAT(DrawnOn(shell, *carried[i]), IsNear(onShell[i], 0.004f)) << carried[i]->Name();
    }
    tilt_->SetEnabled(false);
    EXPECT_NEAR(Roll(shell), 0, 0.05);
}

TEST_F(BodyTiltTest, ACopyLeansByItself) {
    const SceneObject& original = *std::exchange(root_, root_->Copy(Pose{{50, 0, 0}}));
    SlideRight();
    EXPECT_NEAR(Roll(*root_->FindChild("Sprung Body")), -4, 0.05);
    EXPECT_NEAR(Roll(root_->GetInChildren<Zolt_Lights>()->Owner()), -4, 0.05);
    EXPECT_NEAR(Angle(original.FindChild("Sprung Body")->DrawnOffset().rotation, Quat()), 0, 0.05);
}

TEST_F(BodyTiltTest, AListedObjectLeansAsDrawnWithNoBodyJointOrHolder) {
    Zolt_BodyTilt_Anchor& anchor = *tilt_->Anchor();
    SceneObject& rack = root_->AddChild("Rack", {0, 1.5f, 0});
    rack.Add<Zolt_DetachablePart>();
    const int children = root_->ChildCount();
    EXPECT_TRUE(anchor.AddTarget(rack));
    EXPECT_FALSE(anchor.AddTarget(rack));
    EXPECT_FALSE(anchor.CheckParentConsts());

    SlideRight();
    EXPECT_NEAR(Roll(rack), -4, 0.05);
    EXPECT_NEAR(SignedAngle(root_->Up(), rack.Up(), root_->Forward()), 0, 1e-3);
    EXPECT_EQ(rack.Parent(), root_);
    EXPECT_EQ(root_->ChildCount(), children);
    EXPECT_FALSE(rack.Get<Rigidbody>());
    EXPECT_FALSE(rack.Get<ConfigurableJoint>());
    EXPECT_TRUE(anchor.RemoveTarget(rack));
}

}  // namespace
