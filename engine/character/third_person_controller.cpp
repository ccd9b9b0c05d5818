#include "engine/character/third_person_controller.h"

#include "engine/render/camera.h"

namespace {

constexpr float kRetreatRate = 4;  // Per second.
/// Left between the camera and what stopped it.
constexpr float kSkin = 0.05f;
/// Around the pivot, what the camera must keep in sight: the head and shoulders.
constexpr float kSubjectRadius = 0.45f;
/// Closer than this, the character itself is stippled, so that it does not fill the picture.
constexpr float kStippledBelow = 1.6f;
constexpr float kWhollyStippledBelow = 0.8f;

}  // namespace

float ThirdPersonController::NextHeading(float heading, Vec3 wish) const {
    if (wish == Vec3()) return heading;
    return LerpAngle(heading, std::atan2(wish.x, wish.z) * kRadToDeg, ApproachFactor(turnRate, Time::Delta()));
}

/// An obstacle brings the camera in at once, along the line of sight; it eases back out when there is room again.
Pose ThirdPersonController::NextCameraPose(bool isCut) {
    const Ray boom{SteadyPoint(pivotHeight), ViewRotation() * -kForward};
    const float room = Room(boom.origin, boom.direction, cameraDistance);
    distance_ = isCut ? room : std::min(room, Lerp(distance_, room, ApproachFactor(kRetreatRate, Time::Delta())));
    KeepInSight(boom.origin);
    return {boom.At(distance_), ViewRotation()};
}

void ThirdPersonController::KeepInSight(Vec3 pivot) {
    const Ref<Camera> camera = cameraRig ? cameraRig->GetInChildren<Camera>(Include::Inactive) : nullptr;
    if (!camera) return;
    camera->subject = pivot;
    camera->subjectRadius = kSubjectRadius;
    const float intoCharacter = InverseLerp(kStippledBelow, kWhollyStippledBelow, distance_) * 2 * kSubjectRadius;
    camera->seeThroughReach = std::max(0.0f, distance_ - kSubjectRadius + intoCharacter);
}

float ThirdPersonController::Room(Vec3 from, Vec3 direction, float length) const {
    const auto obstacle = Physics::SphereCast({from, direction}, cameraRadius, length, {.ignore = Owner()});
    return obstacle ? std::max(0.0f, obstacle->distance - kSkin) : length;
}

void ThirdPersonController::Describe(TypeBuilder<ThirdPersonController>& type) {
    type.Base<WalkController>()
        .Field("cameraDistance", &ThirdPersonController::cameraDistance)
        .Field("pivotHeight", &ThirdPersonController::pivotHeight)
        .Field("cameraRadius", &ThirdPersonController::cameraRadius)
        .Field("turnRate", &ThirdPersonController::turnRate);
}
