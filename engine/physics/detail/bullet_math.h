/*
 * Converts between the engine's and Bullet's vectors, rotations and poses, and supplies the box
 * and pose arithmetic that bodies and broad-phase queries are built on.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

// Bullet works in the engine's left-handed space unchanged.
namespace Physics::detail {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last, while this one takes it first.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

inline bool Overlap(const Bounds& a, const Bounds& b) {
    // Boxes that merely touch count as overlapping.
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y && a.min.z <= b.max.z &&
           a.max.z >= b.min.z;
}

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

inline Bounds Swept(Bounds bounds, Vec3 move) {
    bounds.Include(Bounds{bounds.min + move, bounds.max + move});
    return bounds;
}

/// The axis-aligned box around a local one that has been put at `pose`.
inline Bounds Placed(const Bounds& local, const Pose& pose) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = local.Size() / 2.0f;
    // A unit cube turned 45 degrees about z reaches 2 * 0.5 * 0.707 = 0.707 along x and y.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    const Vec3 center = pose.position + axes * local.Center();
    return {center - reach, center + reach};
}

/// Equal but for rounding.
inline bool SamePose(const Pose& a, const Pose& b) {
    const Vec3 shift = a.position - b.position;
    // A quaternion and its negative are the same rotation, so the signs are matched before
    // subtracting.
    const Quat turn = a.rotation - b.rotation * Sign(glm::dot(a.rotation, b.rotation));
    // Both limits are squares: the first stands for 0.1 mm.
    return glm::dot(shift, shift) < 1e-8f && glm::dot(turn, turn) < 1e-10f;
}

}  // namespace Physics::detail
