#include "engine/character/third_person_controller.h"

namespace {

constexpr float kRetreatRate = 4;  // Per second.

}  // namespace

float ThirdPersonController::NextHeading(float heading, Vec3 wish) const {
    if (wish == Vec3()) return heading;
    return LerpAngle(heading, std::atan2(wish.x, wish.z) * kRadToDeg, ApproachFactor(turnRate, Time::Delta()));
}

/// An obstacle brings the camera in at once; it eases back out when there is room again.
Pose ThirdPersonController::NextCameraPose(bool isCut) {
    const Ray boom{SteadyPoint(pivotHeight), ViewRotation() * -kForward};
    const auto obstacle = Physics::SphereCast(boom, cameraRadius, cameraDistance, {.ignore = Owner()});
    const float room = obstacle ? obstacle->distance : cameraDistance;
    distance_ = isCut ? room : std::min(room, Lerp(distance_, room, ApproachFactor(kRetreatRate, Time::Delta())));
    return {boom.At(distance_), ViewRotation()};
}

void ThirdPersonController::Describe(TypeBuilder<ThirdPersonController>& type) {
    type.Base<WalkController>()
        .Field("cameraDistance", &ThirdPersonController::cameraDistance)
        .Field("pivotHeight", &ThirdPersonController::pivotHeight)
        .Field("cameraRadius", &ThirdPersonController::cameraRadius)
        .Field("turnRate", &ThirdPersonController::turnRate);
}
