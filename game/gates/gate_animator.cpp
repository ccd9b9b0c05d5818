/*
 * Moves one gate leaf between two local poses that OnCreate works out once. While the component is
 * enabled, the gate's events call Open and Close, and both go through MoveTo to a position tween
 * and a rotation tween. Those two run independently, so a leaf may stop sliding before it stops
 * turning.
 */
#include "game/gates/gate_animator.h"

void GateAnimator::Describe(TypeBuilder<GateAnimator>& type) {
    type.Field("gate", &GateAnimator::gate)
        .Field("animationEase", &GateAnimator::animationEase)
        .Field("moveSpeed", &GateAnimator::moveSpeed)
        .Field("moveAmount", &GateAnimator::moveAmount)
        .Field("rotateSpeed", &GateAnimator::rotateSpeed)
        .Field("rotateAmount", &GateAnimator::rotateAmount)
        .State("positionTween", &GateAnimator::positionTween_)
        .State("rotationTween", &GateAnimator::rotationTween_)
        .Property("openedStatePosition", [](const GateAnimator& self) { return self.opened_.position; })
        .Property("closedStatePosition", [](const GateAnimator& self) { return self.closed_.position; })
        .Property("openedStateRotation", [](const GateAnimator& self) { return self.opened_.rotation; })
        .Property("closedStateRotation", [](const GateAnimator& self) { return self.closed_.rotation; });
}

void GateAnimator::OnCreate() {
    closed_ = Owner().LocalPose();
    // The offset stands on the right of closed_, so it follows the leaf's own axes; closed_ must
    // be read first.
    opened_ = closed_ * Pose{moveAmount, FromEuler(rotateAmount)};
}

void GateAnimator::OnEnable() {
    gate->onOpen.Add(this, &GateAnimator::Open);
    gate->onClose.Add(this, &GateAnimator::Close);
}

void GateAnimator::OnDisable() {
    if (!gate) return;
    gate->onOpen.Remove(this);
    gate->onClose.Remove(this);
}

void GateAnimator::MoveTo(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void GateAnimator::SetPosition(Vec3 position) {
    // Without this, a gate closed while still opening would have two tweens pulling the leaf to
    // opposite ends.
    Tweens::Kill(positionTween_);
    positionTween_ = Tweens::LocalPosition(Owner(), position, moveSpeed).SetSpeedBased().SetEase(animationEase);
}

void GateAnimator::SetRotation(Quat rotation) {
    Tweens::Kill(rotationTween_);
    // Timed by speed: the default 90 degrees at 90 a second take one second, and a leaf reversed
    // halfway needs half that.
    rotationTween_ = Tweens::LocalRotation(Owner(), rotation, rotateSpeed).SetSpeedBased().SetEase(animationEase);
}
