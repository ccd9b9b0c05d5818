/*
 * Keeps a joint's settings and rest pose, and tells the link, which exists while the joint is
 * enabled, when they change. Most setters go through Change, which calls Retune if the value
 * differs, and each kind of joint states in Freedom which turns it allows. The rest rotation is
 * taken at the first enabling, and anew after the body or the anchor is set; Deflection measures
 * from it.
 */
#include "engine/physics/joint.h"

#include "engine/physics/detail/link.h"

using Physics::detail::LinkFreedom;

Joint::Joint() = default;

// Defined here, where Link is complete, because destroying a unique_ptr needs the whole type.
Joint::~Joint() = default;

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    connectedBody_ = body;
    // While the joint is disabled this only forgets the old pose, and the next OnEnable takes a
    // new one.
    restRotation_.reset();
    if (!link_) return;
    link_->Release();
    TakeRestPose();
}

void Joint::SetAnchor(Vec3 anchor) {
    anchor_ = anchor;
    restRotation_.reset();
    if (link_) TakeRestPose();
}

void Joint::SetConnectedAnchor(Vec3 anchor) {
    // From now on TakeRestPose leaves the connected anchor as it was set.
    autoConfigureConnectedAnchor_ = false;
    Change(connectedAnchor_, anchor);
}

void Joint::SetOneWay(bool oneWay) { Change(oneWay_, oneWay); }

void Joint::SetBreakForce(float force) { breakForce_ = force; }

Quat Joint::Deflection() const {
    const std::optional<Quat> relative = link_ ? link_->RelativeRotation() : std::nullopt;
    return relative && restRotation_ ? glm::conjugate(*restRotation_) * *relative : Quat();
}

void Joint::OnEnable() {
    link_ = std::make_unique<Physics::detail::Link>(*this);
    // OnDisable keeps the rest rotation, so a door switched off and on while ajar still counts its
    // angle from where it first hung.
    if (!restRotation_) TakeRestPose();
}

void Joint::OnDisable() { link_.reset(); }

void Joint::TakeRestPose() {
    const SceneObject* other = connectedBody_ ? &connectedBody_->Owner() : nullptr;
    restRotation_ = glm::conjugate(other ? other->Rotation() : Quat()) * Owner().Rotation();
    if (autoConfigureConnectedAnchor_) {
        const Vec3 anchor = Owner().TransformPoint(anchor_);
        connectedAnchor_ = other ? other->InverseTransformPoint(anchor) : anchor;
    }
    Retune();
}

void Joint::Retune() {
    if (link_) link_->NoteRetuned();
}

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("connectedBody", &Joint::ConnectedBody, &Joint::SetConnectedBody)
        .Field("anchor", &Joint::Anchor, &Joint::SetAnchor)
        .Field("connectedAnchor", &Joint::ConnectedAnchor, &Joint::SetConnectedAnchor)
        // After the anchor, whose setter clears it.
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor_)
        .Field("oneWay", &Joint::IsOneWay, &Joint::SetOneWay)
        .Field("breakForce", &Joint::breakForce_);
}

void JointMotor::Describe(TypeBuilder<JointMotor>& type) {
    type.Field("targetVelocity", &JointMotor::targetVelocity).Field("force", &JointMotor::force);
}

void JointLimits::Describe(TypeBuilder<JointLimits>& type) {
    type.Field("min", &JointLimits::min)
        .Field("max", &JointLimits::max)
        .Field("bounciness", &JointLimits::bounciness)
        .Field("bounceMinVelocity", &JointLimits::bounceMinVelocity);
}

float HingeJoint::Angle() const {
    const Quat turn = Deflection();
    const float sine = glm::dot(Vec3(turn.x, turn.y, turn.z), Normalized(axis_));
    // A quaternion and its negative are the same turn, so both parts are flipped where w is
    // negative. A turn of 270 degrees has a sine of 0.71 and a w of -0.71; flipped, they give -45,
    // doubled to -90.
    return 2 * std::atan2(sine * Sign(turn.w), std::abs(turn.w)) * kRadToDeg;
}

LinkFreedom HingeJoint::Freedom() const {
    LinkFreedom freedom{.frame = FromToRotation(kRight, axis_)};
    if (latched_) return freedom;
    // A lower bound above the upper marks a free axis. The frame has laid the hinge's axis along
    // x, so x alone is set.
    freedom.lower.x = useLimits_ ? limits_.min * kDegToRad : 1;
    freedom.upper.x = useLimits_ ? limits_.max * kDegToRad : -1;
    if (useMotor_) freedom.motorSpeed = motor_.targetVelocity * kDegToRad;
    freedom.motorTorque = motor_.force;
    freedom.bounciness = limits_.bounciness;
    freedom.bounceMinSpeed = limits_.bounceMinVelocity * kDegToRad;
    return freedom;
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
    type.Base<Joint>()
        .Field("axis", &HingeJoint::Axis, &HingeJoint::SetAxis)
        .Field("useMotor", &HingeJoint::UseMotor, &HingeJoint::SetUseMotor)
        .Field("motor", &HingeJoint::Motor, &HingeJoint::SetMotor)
        .Field("useLimits", &HingeJoint::UseLimits, &HingeJoint::SetUseLimits)
        .Field("limits", &HingeJoint::Limits, &HingeJoint::SetLimits)
        .Field("latched", &HingeJoint::IsLatched, &HingeJoint::SetLatched)
        .Property("angle", &HingeJoint::Angle);
}

LinkFreedom ConfigurableJoint::Freedom() const {
    LinkFreedom freedom;
    for (int axis = 0; axis < 3; ++axis) {
        freedom.upper[axis] = angularLimits_[axis] < 180 ? angularLimits_[axis] * kDegToRad : -1;
    }
    // Negating serves both cases: 30 degrees gives -0.52 to 0.52, while the -1 of a free axis
    // gives a lower bound of 1, above its upper.
    freedom.lower = -freedom.upper;
    return freedom;
}

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& type) {
    type.Base<Joint>().Field("angularLimits", &ConfigurableJoint::AngularLimits, &ConfigurableJoint::SetAngularLimits);
}
