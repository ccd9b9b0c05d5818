/*
 * Turns a part to an angle from rest, at once or by easing, and builds each target from the stored
 * rest rotation so that errors do not add up.
 */
#include "vehicle/cabin/hinged_part.h"

namespace {

constexpr float kEasingRate = 10;
/// Between quaternions; nearer than this, an easing part has arrived.
constexpr float kArrived = 1e-5f;

}  // namespace

void Zolt_HingedPart::OnCreate() {
    Zolt_Component::OnCreate();
    initialRotation_ = Owner().LocalRotation();
}

Quat Zolt_HingedPart::RotationAt(float angle) const {
    return angle == 0 ? initialRotation_ : RotateAroundExtensions::Rotated(initialRotation_, angle, rotateAround);
}

void Zolt_HingedPart::TurnTo(float angle) {
    const Quat rotation = RotationAt(angle);
    if (rotation != Owner().LocalRotation()) Owner().SetLocalRotation(rotation);
}

void Zolt_HingedPart::EaseTowards(float angle) {
    const Quat from = Owner().LocalRotation();
    const Quat to = RotationAt(angle);
    if (glm::length(to - from) < kArrived) return;
    // A frame of 1/60 s covers a sixth of what is left, and one of 0.1 s or more covers it all.
    // Blending shortens a quaternion, hence the normalizing.
    Owner().SetLocalRotation(glm::normalize(glm::lerp(from, to, Clamp01(kEasingRate * Time::Delta()))));
}

void Zolt_HingedPart::Describe(TypeBuilder<Zolt_HingedPart>& type) {
    type.Base<Zolt_Component>()
        .Field("rotateAround", &Zolt_HingedPart::rotateAround)
        .State("initialRotation", &Zolt_HingedPart::initialRotation_);
}
