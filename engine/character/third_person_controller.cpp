#include "engine/character/third_person_controller.h"

namespace {

constexpr float kRetreatRate = 4;  // Per second.
/// Left between the camera and what stopped it, so that the climb from there does not find the same wall at once.
constexpr float kSkin = 0.05f;

// A boom shorter than this would show the character from inside: the camera climbs instead, and looks down.
constexpr float kCrampedBelow = 1.2f;
constexpr float kCrampedLift = 1.2f;
constexpr float kCrampedPitch = 72;  // Degrees down: from right above, the head is in the picture.
constexpr float kCrampRate = 6;      // Per second.

}  // namespace

float ThirdPersonController::NextHeading(float heading, Vec3 wish) const {
    if (wish == Vec3()) return heading;
    return LerpAngle(heading, std::atan2(wish.x, wish.z) * kRadToDeg, ApproachFactor(turnRate, Time::Delta()));
}

/// An obstacle brings the camera in at once; it eases back out when there is room again.
Pose ThirdPersonController::NextCameraPose(bool isCut) {
    const Ray boom{SteadyPoint(pivotHeight), ViewRotation() * -kForward};
    const float room = Room(boom.origin, boom.direction, cameraDistance);
    distance_ = isCut ? room : std::min(room, Lerp(distance_, room, ApproachFactor(kRetreatRate, Time::Delta())));

    const float cramped = InverseLerp(kCrampedBelow, 0, distance_);
    cramped_ = isCut ? cramped : Lerp(cramped_, cramped, ApproachFactor(kCrampRate, Time::Delta()));
    const Vec3 end = boom.At(distance_);
    const float pitch = Lerp(ViewPitch(), std::max(ViewPitch(), kCrampedPitch), cramped_);
    return {end + kUp * Room(end, kUp, cramped_ * kCrampedLift), FromEuler(pitch, ViewYaw(), 0)};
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
