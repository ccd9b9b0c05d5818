#include "vehicle/camera/chase_rig.h"

#include "engine/core/time.h"

namespace {

constexpr float kPivotAboveRoof = 0.35f;
constexpr float kLookDown = 5;  // Lifts the car clear of the instruments.
constexpr float kSteepestPitch = 70;
constexpr float kWidestAtKmh = 220;

// The view swings round only once the driver plainly means to travel backwards, not while parking.
constexpr float kReversingKmh = 22;
constexpr float kSwingAfterSeconds = 1;

// With its back to a wall, the camera comes in along its boom and tips a little further down, onto the roof and boot,
// rather than climbing over the car.
constexpr float kCrampedLookDown = 10;

// The camera stands back and up, to look over a trailer.
constexpr float kTowingDistance = 4;
constexpr float kTowingPitch = 6;

float Ease(float& value, float wanted, float ratePerSecond, bool isCut) {
    return value = isCut ? wanted : Lerp(value, wanted, ApproachFactor(ratePerSecond, Time::Delta()));
}

float ForwardShare(const CameraSubject& car) {
    return glm::dot(Normalized(car.velocity), car.pose.rotation * kForward);
}

/// Degrees by which the nose points down.
float Slope(const CameraSubject& car) {
    constexpr float kSteepestSine = 0.5f;
    return -std::asin(std::clamp((car.pose.rotation * kForward).y, -kSteepestSine, kSteepestSine)) * kRadToDeg;
}

}  // namespace

float ChaseRig::WantedYaw(const CameraSubject& car) const {
    if (reversingSeconds_ > kSwingAfterSeconds) return car.Heading() + 180;
    const float slide = DeltaAngle(car.Heading(), std::atan2(car.velocity.x, car.velocity.z) * kRadToDeg);
    // Fades out at a crawl and towards a spin, where the direction of travel says nothing about the road ahead.
    const float trust = InverseLerp(10, 40, car.Kmh()) * InverseLerp(130, 80, std::abs(slide));
    return car.Heading() + slide * driftFollow * trust;
}

void ChaseRig::Follow(const CameraSubject& car) {
    const float backwardsKmh = -ForwardShare(car) * car.Kmh();
    if (backwardsKmh > kReversingKmh) reversingSeconds_ += Time::Delta();
    if (backwardsKmh < kReversingKmh / 4 || car.isCut) reversingSeconds_ = 0;

    const float turn = DeltaAngle(yaw_, WantedYaw(car));
    if (car.isCut) yawRate_ = 0;
    const float lag = turnLag * Lerp(1, 2.5f, InverseLerp(40, 120, std::abs(turn)));  // An about-turn takes longer.
    yaw_ = Repeat(car.isCut ? yaw_ + turn : SmoothDamp(yaw_, yaw_ + turn, yawRate_, lag, Time::Delta()), 360);

    constexpr float kLongestHeightLag = 0.3f;
    const float ground = car.pose.position.y;
    height_ = std::clamp(Ease(height_, ground, 9, car.isCut), ground - kLongestHeightLag, ground + 1);
    Ease(slope_, Slope(car), 3, car.isCut);
    Ease(kmh_, car.Kmh(), 2, car.isCut);
    Ease(towing_, car.isTowing ? 1 : 0, 2, car.isCut);
    // The eased speed trails the true one in proportion to the acceleration: the car pulls away, and closes up.
    Ease(surge_, std::clamp((car.Kmh() - kmh_) * 0.05f, -0.5f, 0.5f), 4, car.isCut);
}

/// Above the roof, so that no length of boom puts the camera inside the car.
Vec3 ChaseRig::Pivot(const CameraSubject& car) const {
    const Vec3 center = car.Center();
    const Vec3 above{center.x, height_ + car.size.y + kPivotAboveRoof, center.z};
    return MoveTowards(center, above, car.Clearance(center, above));
}

/// An obstacle brings the camera in at once; it eases back out when there is room again.
void ChaseRig::EaseRoom(const CameraSubject& car, float share) {
    roomShare_ = std::min(share, Ease(roomShare_, share, 3, car.isCut));
    Ease(cramped_, 1 - roomShare_, 6, car.isCut);
}

CameraShot ChaseRig::Shoot(const CameraSubject& car, Vec2 orbit, float zoom) {
    Follow(car);
    const float pace = InverseLerp(0, kWidestAtKmh, kmh_);
    const float yaw = yaw_ + orbit.x;
    const float slope = slope_ * std::cos((yaw - car.Heading()) * kDegToRad);
    const float boomPitch = std::clamp(pitch + towing_ * kTowingPitch + orbit.y, 0.0f, kSteepestPitch) + slope;

    // A tall car needs more room, and a wider lens less.
    const float fit = car.size.y - 1.4f - pace * 1.1f;
    const float length = car.size.z / 2 + towing_ * kTowingDistance + (distance + fit + surge_) * zoom;
    const Ray boom{Pivot(car), FromEuler(boomPitch, yaw, 0) * -kForward};
    EaseRoom(car, car.Clearance(boom.origin, boom.At(length)) / length);

    return {{boom.At(length * roomShare_), FromEuler(boomPitch + kLookDown + cramped_ * kCrampedLookDown, yaw, 0)},
            Lerp(minimumFOV, maximumFOV, pace)};
}

CameraShot ChaseRig::ShootFromAbove(const CameraSubject& car, float orbitX, float zoom) {
    constexpr float kPitch = 62;
    Follow(car);
    const float pace = InverseLerp(0, kWidestAtKmh, kmh_);
    const float length = Lerp(24, 46, pace) * zoom;
    const Ray boom{Pivot(car), FromEuler(kPitch, yaw_ + orbitX, 0) * -kForward};
    EaseRoom(car, car.Clearance(boom.origin, boom.At(length)) / length);
    const float lookAhead = Lerp(2, 9, pace);
    return {{boom.At(length * roomShare_), FromEuler(kPitch - lookAhead, yaw_ + orbitX, 0)}, minimumFOV};
}

void ChaseRig::Describe(TypeBuilder<ChaseRig>& type) {
    type.Field("distance", &ChaseRig::distance)
        .Field("pitch", &ChaseRig::pitch)
        .Field("minimumFOV", &ChaseRig::minimumFOV)
        .Field("maximumFOV", &ChaseRig::maximumFOV)
        .Field("turnLag", &ChaseRig::turnLag)
        .Field("driftFollow", &ChaseRig::driftFollow);
}
