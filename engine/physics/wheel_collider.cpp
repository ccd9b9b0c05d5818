/*
 * Ties a wheel's settings to the `Wheel` that simulates it, which is created on enabling and
 * destroyed on disabling. In between, changes of placement are passed on to it. The pose to draw
 * comes from its suspension, or from the spring's resting point when there is no `Wheel`, and the
 * substep settings go to the vehicle's body, not to the wheel.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/wheel.h"

void WheelFrictionCurve::Describe(TypeBuilder<WheelFrictionCurve>& type) {
    type.Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .Field("stiffness", &WheelFrictionCurve::stiffness);
}

void JointSpring::Describe(TypeBuilder<JointSpring>& type) {
    type.Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
}

void WheelHit::Describe(TypeBuilder<WheelHit>& type) {
    type.State("collider", &WheelHit::collider)
        .State("point", &WheelHit::point)
        .State("normal", &WheelHit::normal)
        .State("force", &WheelHit::force)
        .State("forwardSlip", &WheelHit::forwardSlip)
        .State("sidewaysSlip", &WheelHit::sidewaysSlip);
}

WheelCollider::WheelCollider() = default;

// Defined here, where `Wheel` is a complete type, because the `unique_ptr` needs that to delete
// it.
WheelCollider::~WheelCollider() = default;

Pose WheelCollider::WorldPose() const {
    // Within a physics step the pose is the one at the step's end; otherwise it lies at the
    // current fraction of the step. With no `Wheel`, the defaults give 0.2 * (1 - 0.5) = 0.1 m
    // below the object.
    const float extension = wheel_ ? wheel_->Extension(Time::InPhysicsStep() ? 1 : Time::StepFraction())
                                   : suspensionDistance * (1 - suspensionSpring.targetPosition);
    // Multiplied on the right, so the drop and the steering both follow the object's own axes.
    // Steering turns about the axis of the drop and does not shift the centre.
    return Owner().WorldPose() * Pose{-kUp * extension, AngleAxis(steerAngle, kUp)};
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    // The setting is stored once per body, so the latest call from any of its wheels holds.
    // Without a body it does nothing.
    if (auto* body = Physics::detail::Body::Nearest(&Owner())) {
        body->Wheels().substeps = {speedThreshold, stepsBelow, stepsAbove};
    }
}

void WheelCollider::OnEnable() {
    WatchPlacement();
    wheel_ = std::make_unique<Physics::detail::Wheel>(*this);
}

void WheelCollider::OnDisable() {
    wheel_.reset();
    // A wheel that is enabled again starts without its former spin.
    spin_ = 0;
}

// Relies on `wheel_` being set, so it must only be called between `OnEnable` and `OnDisable`.
void WheelCollider::OnPlacementChanged(SceneObject&) { wheel_->NoteMoved(); }

void WheelCollider::Describe(TypeBuilder<WheelCollider>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Field("rollingFriction", &WheelCollider::rollingFriction)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .State("motorTorque", &WheelCollider::motorTorque)
        .State("brakeTorque", &WheelCollider::brakeTorque)
        .State("steerAngle", &WheelCollider::steerAngle)
        .Property("rpm", &WheelCollider::Rpm)
        .Property("isGrounded", &WheelCollider::IsGrounded)
        .Property("groundHit", &WheelCollider::GroundHit);
}
