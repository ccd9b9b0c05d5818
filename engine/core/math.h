#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees.
// Vectors start as zero and rotations as the identity.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// `t` is clamped to [0, 1].
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
inline Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The share of the remaining distance to cover in `seconds` so that an approach is the same at every frame rate.
inline float ApproachFactor(float ratePerSecond, float seconds) { return 1 - std::exp(-ratePerSecond * seconds); }

/// Wraps into [0, length).
float Repeat(float value, float length);
/// Wraps into [0, count), as an index into a ring of that many.
constexpr int WrapIndex(int value, int count) { return (value % count + count) % count; }
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// One step of a critically damped spring that takes roughly `smoothTime` to arrive and never overshoots.
/// The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
inline Vec3 ProjectOnPlane(Vec3 vector, Vec3 unitNormal) { return vector - unitNormal * glm::dot(vector, unitNormal); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// In [0, 180]; 0 when either vector has no length.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// Positive when the turn from `from` to `to` is a positive one about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y. +90 about y takes +z to +x.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler({x, y, z}); }
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Points +z along `forward`, with +y as close to `up` as that allows.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 TransformPoint(Vec3 local) const { return position + rotation * local; }
    Vec3 InverseTransformPoint(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
    Pose operator*(const Pose& local) const { return {TransformPoint(local.position), rotation * local.rotation}; }
    Pose Inverse() const { return {InverseTransformPoint({}), glm::conjugate(rotation)}; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) / 2.0f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    bool Contains(Vec3 point) const { return !IsEmpty() && glm::clamp(point, min, max) == point; }
    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The box around this one's transformed corners.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};
