#include "engine/physics/detail/seams.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/detail/narrow_phase.h"
#include "engine/physics/detail/simulation.h"

namespace Physics::detail {

namespace {

constexpr float kHarmlessSpeed = 1;
constexpr float kHarmlessTilt = 0.02f;  // Sine of the angle between a contact's normal and its triangle's.

bool IsSceneryBeyond(Vec3 point, Vec3 direction) {
    constexpr float kRadius = 0.015f;
    const btSphereShape sphere(kRadius);
    const Probe probe{sphere, {point + direction * (3 * kRadius)}};
    bool found = false;
    Simulation::Get().World().ForEachSolid(probe.WorldBounds(), nullptr, [&](const Fixture& fixture) {
        found = found || (!fixture.AttachedBody() && !fixture.IsCharacter() && Touches(fixture, probe));
    });
    return found;
}

Vec3 FaceNormal(const btCollisionObjectWrapper& triangle, Vec3 side) {
    btVector3 local;
    static_cast<const btTriangleShape*>(triangle.getCollisionShape())->calcNormal(local);
    const Vec3 normal = FromBullet(triangle.getWorldTransform().getBasis() * local);
    return normal * Sign(glm::dot(normal, side));
}

/// A point cannot be refused, but Bullet drops one whose ends are far apart.
void Discard(btManifoldPoint& point) {
    constexpr float kFar = 1000;
    point.m_distance1 = kFar;
    point.m_localPointA += btVector3(kFar, kFar, kFar);
}

float DistanceToSegment(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 along = end - start;
    const float share = Clamp01(glm::dot(point - start, along) / std::max(glm::dot(along, along), 1e-12f));
    return glm::distance(point, start + along * share);
}

/// How far a point in the triangle's own space lies from it.
float DistanceToTriangle(Vec3 point, const std::array<Vec3, 3>& corners) {
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    bool inside = glm::dot(normal, normal) > 1e-12f;
    for (int i = 0; i < 3 && inside; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        inside = glm::dot(glm::cross(edge, point - corners[i]), normal) >= 0;
    }
    if (inside) return std::abs(glm::dot(point - corners[0], glm::normalize(normal)));
    float nearest = INFINITY;
    for (int i = 0; i < 3; ++i) nearest = std::min(nearest, DistanceToSegment(point, corners[i], corners[(i + 1) % 3]));
    return nearest;
}

/// Bullet's test of a box against a sliver of a triangle may report a deep contact at a point that is nowhere near the
/// triangle, as a box passing over the sharp corner of a ramp's side: it would stop the body dead in one step.
bool LiesOffTriangle(const btManifoldPoint& point, const btCollisionObjectWrapper& triangle, bool triangleIsB) {
    constexpr float kTolerance = 0.05f;  // Well beyond the margins of both shapes.
    const auto& shape = *static_cast<const btTriangleShape*>(triangle.getCollisionShape());
    const btVector3 spot = triangleIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    const Vec3 local = FromBullet(triangle.getWorldTransform().invXform(spot));
    const std::array corners{FromBullet(shape.m_vertices1[0]), FromBullet(shape.m_vertices1[1]),
                             FromBullet(shape.m_vertices1[2])};
    return DistanceToTriangle(local, corners) > kTolerance + shape.getMargin();
}

}  // namespace

void SmoothOverSeam(btManifoldPoint& point, const btCollisionObjectWrapper& partA,
                    const btCollisionObjectWrapper& partB) {
    const Body* bodyA = Body::Of(*partA.getCollisionObject());
    const Body* bodyB = Body::Of(*partB.getCollisionObject());
    if (bodyA && bodyB) return;
    const Body& body = bodyA ? *bodyA : *bodyB;
    const btCollisionObjectWrapper& scenery = bodyA ? partB : partA;
    const bool onTriangle = scenery.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    if (onTriangle && LiesOffTriangle(point, scenery, bodyA != nullptr)) return Discard(point);
    const float sign = bodyA ? 1 : -1;
    const Vec3 spot = FromBullet(bodyA ? point.m_positionWorldOnB : point.m_positionWorldOnA);
    const Vec3 outward = FromBullet(point.m_normalWorldOnB) * sign;
    if (glm::dot(body.PointVelocity(spot), outward) > -kHarmlessSpeed) return;

    if (!onTriangle) {
        if (IsSceneryBeyond(spot, outward)) Discard(point);
        return;
    }
    const Vec3 face = FaceNormal(scenery, FromBullet(body.Rigid().getCenterOfMassPosition()) - spot);
    const Vec3 tilt = ProjectOnPlane(outward, face);
    if (glm::length(tilt) < kHarmlessTilt || !IsSceneryBeyond(spot, glm::normalize(tilt))) return;
    point.m_normalWorldOnB = ToBullet(face * sign);
    point.m_distance1 *= glm::dot(outward, face);
}

}  // namespace Physics::detail
