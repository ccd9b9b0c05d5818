/*
 * Implements the scalar, vector, rotation and bounds helpers, which take and return angles in
 * degrees and use radians inside. Yaw is measured from forward (z) towards right (x). Normalized
 * returns zero for a vector too short to have a direction, and the rotation builders test for that
 * to fall back on a default rotation or another axis.
 */
#include "engine/core/math.h"

namespace {

constexpr float kTiny = 1e-6f;

template <class T>
T SmoothDampStep(T current, T target, T& velocity, float smoothTime, float seconds) {
    // The lower limit keeps a smooth time of zero from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const T offset = current - target;
    const T drift = (velocity + omega * offset) * seconds;
    // This is the exact solution of a critically damped spring, so for a fixed target two half
    // steps land where one whole step does, rounding aside.
    const T newOffset = (offset + drift) * decay;
    // A negative product means the offset now points the other way: the target was passed, so the
    // result stops on it with no velocity.
    const bool overshot = glm::dot(offset, newOffset) < 0;
    velocity = overshot ? T{} : (velocity - omega * drift) * decay;
    return overshot ? target : target + newOffset;
}

// The cross product with up vanishes for a nearly vertical vector, so forward takes its place
// there.
Vec3 AnyPerpendicular(Vec3 unit) { return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit)); }

}  // namespace

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upwards: -30 with a length of 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= length || wrapped <= 0 ? 0 : wrapped;  // Rounding can land on either end.
}

float DeltaAngle(float from, float to) {
    // The remainder is taken to the nearest whole turn, so the shorter way comes out: from 350 to
    // 10 gives 20, not -340.
    const float delta = std::remainder(to - from, 360.0f);
    return delta == -180 ? 180 : delta;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when maxDistance is negative, which moves away from the target and
    // would otherwise divide by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    return SmoothDampStep(current, target, velocity, smoothTime, seconds);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
    return SmoothDampStep(current, target, velocity, smoothTime, seconds);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3();
}

Vec3 ClampLength(Vec3 vector, float maxLength) { return MoveTowards(Vec3(), vector, maxLength); }

float Angle(Vec3 a, Vec3 b) {
    if (a == Vec3() || b == Vec3()) return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arccosine loses
    // digits.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, from 0 to 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // The horizontal length of forward, which nears zero when looking straight up or down.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    const Vec3 radians = level > 1e-4f ? Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y))
                                       : Vec3(pitch, std::atan2(-right.z, right.x), 0);
    // Without the test for tiny angles, a rounding error just below zero could wrap to almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < kTiny ? 0 : Repeat(angle * kRadToDeg, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Up was parallel to forward or zero, so any sideways axis will do.
    if (x == Vec3()) x = AnyPerpendicular(z);
    // The up axis is rebuilt from the other two, so the given one need not be at right angles to
    // forward.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const float angle = Angle(from, to);
    const Vec3 unit = Normalized(from);
    // Near a half turn the cross product is too small to give an axis, and any perpendicular one
    // serves. For equal directions it is zero, and AngleAxis falls back on its default.
    return AngleAxis(angle, angle > 179.99f ? AnyPerpendicular(unit) : glm::cross(unit, Normalized(to)));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    // Absolute values add up the reach of all three axes, so the result encloses the turned box. A
    // cube of half size 0.5 turned 45 degrees about up gets about 0.71 along x and z. The matrix
    // must be affine, as w is dropped.
    const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 extent = spread * (Size() / 2.0f);
    return {center - extent, center + extent};
}
