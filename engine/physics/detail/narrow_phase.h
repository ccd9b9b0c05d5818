#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/detail/fixture.h"

// Exact tests against one fixture, in world space.
namespace Physics::detail {

struct Impact {
    Vec3 point;
    Vec3 normal;         ///< Out of the fixture.
    float distance = 0;  ///< Travelled by a cast; negative for an overlap.
};

/// A convex shape somewhere in the world.
struct Probe {
    const btConvexShape& shape;
    Pose pose;

    Bounds WorldBounds() const { return BoundsOf(shape, pose); }
};

/// Directions are unit vectors.
std::optional<Impact> CastRay(const Fixture& fixture, const Ray& ray, float maxDistance);
/// With `skipTouching`, whatever the probe touches at the start does not stop it.
std::optional<Impact> CastProbe(const Fixture& fixture, const Probe& probe, Vec3 direction, float maxDistance,
                                bool skipTouching = false);
bool Touches(const Fixture& fixture, const Probe& probe);
/// The deepest overlap, which takes far longer to find.
std::optional<Impact> FindOverlap(const Fixture& fixture, const Probe& probe);

/// The fixture's own shape must be convex.
inline Probe ProbeOf(const Fixture& fixture) {
    return {static_cast<const btConvexShape&>(*fixture.Shape()), fixture.WorldPose()};
}

}  // namespace Physics::detail
