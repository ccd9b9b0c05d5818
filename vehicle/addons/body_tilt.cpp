/*
 * Turns the sideways slip of a car's wheels into a visible roll of its body. Each physics step
 * sets a target angle from the average slip, and each frame eases an anchor at the centre of mass
 * towards it. Lean then gives every skin and target a drawing offset that matches the anchor,
 * leaving their real poses alone.
 */
#include "vehicle/addons/body_tilt.h"

#include "vehicle/chassis/aero_dynamics.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/other_addons.h"

namespace {

constexpr float kDegreesPerSlip = -2;
constexpr float kEasingRate = 5;
/// A lean this small, as a quaternion's z, cannot be seen.
constexpr float kLevel = 1e-5f;

}  // namespace

void Zolt_BodyTilt::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

Ref<Zolt_BodyTilt_Anchor> Zolt_BodyTilt::Anchor() {
    // Inactive anchors are searched too, so that a second one is not made beside them.
    if (!anchor_) anchor_ = Owner().GetInChildren<Zolt_BodyTilt_Anchor>(Include::Inactive);
    if (!anchor_) anchor_ = Owner().AddChild("Zolt_BodyTilt_Anchor").Add<Zolt_BodyTilt_Anchor>();
    const Ref<Zolt_CarController> car = CarController();
    if (car && car->AeroDynamics()) anchor_->Owner().SetPosition(car->AeroDynamics()->COM()->Position());
    return anchor_;
}

void Zolt_BodyTilt::Reload() {
    currentAngle = {};
    rotation = {};
    // Uses the field and not Anchor(), so that a reset does not create an anchor where none was
    // needed.
    if (anchor_) Lean(anchor_->Owner(), rotation);
}

void Zolt_BodyTilt::OnPhysicsStep() {
    const auto& wheels = CarController()->AllWheelColliders();
    acceleration = 0;
    for (const Ref<Zolt_WheelCollider> wheel : wheels)
        acceleration += wheel->wheelSlipAmountSideways / static_cast<float>(wheels.size());
    // An average slip of 1.5 asks for -3 degrees, which the default limit cuts to -2. The limit
    // must not be negative, as std::clamp needs its bounds in order.
    const float roll = std::clamp(acceleration * kDegreesPerSlip * tiltMultiplier, -maxTiltAngle, maxTiltAngle);
    // std::clamp lets NaN through, and once eased into the anchor's rotation it would never leave.
    currentAngle = {std::isnan(roll) ? 0 : roll, 0};
}

void Zolt_BodyTilt::OnFrame() {
    rotation = FromEuler(currentAngle.y, 0, currentAngle.x);
    SceneObject& anchor = Anchor()->Owner();
    // Both must be level: with only the target checked, a leaning body would stop before it had
    // straightened up.
    if (std::abs(rotation.z) < kLevel && std::abs(anchor.LocalRotation().z) < kLevel) return;
    Lean(anchor, Slerp(anchor.LocalRotation(), rotation, Time::Delta() * kEasingRate));
}

void Zolt_BodyTilt::Lean(SceneObject& anchor, Quat lean) {
    anchor.SetLocalRotation(lean);
    // Takes the lean back out of the anchor's rotation, which gives the frame in which the objects
    // are at rest.
    const Pose upright{anchor.Position(), anchor.Rotation() * glm::conjugate(lean)};
    // Only drawing sees the lean: each object leans about the anchor, in its own frame.
    const auto leanDrawn = [&](SceneObject& object) {
        const Pose rest = upright.Inverse() * object.WorldPose();
        // The object's own pose followed by this offset equals upright * lean * rest, as if it
        // hung from the leaning anchor.
        object.SetDrawnOffset(rest.Inverse() * Pose{{}, lean} * rest);
    };
    for (const Ref<SceneObject> skin : skins) {
        if (skin) leanDrawn(*skin);
    }
    const Zolt_BodyTilt_Anchor& targets = *anchor_;
    for (const Ref<Zolt_Component> part : targets.targetComponents) {
        if (part) leanDrawn(part->Owner());
    }
    for (const Ref<SceneObject> target : targets.targetTransforms) {
        if (target) leanDrawn(*target);
    }
}

void Zolt_BodyTilt::Describe(TypeBuilder<Zolt_BodyTilt>& type) {
    using Self = Zolt_BodyTilt;
    type.Base<Zolt_Component>()
        .State("currentAngle", &Self::currentAngle)
        .State("rotation", &Self::rotation)
        .Field("maxTiltAngle", &Self::maxTiltAngle)
        .Field("tiltMultiplier", &Self::tiltMultiplier)
        .State("acceleration", &Self::acceleration)
        .Field("skins", &Self::skins)
        .Property("Anchor", &Self::Anchor);
}
