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

}  // namespace

void SmoothOverSeam(btManifoldPoint& point, const btCollisionObjectWrapper& partA,
                    const btCollisionObjectWrapper& partB) {
    const Body* bodyA = Body::Of(*partA.getCollisionObject());
    const Body* bodyB = Body::Of(*partB.getCollisionObject());
    if (bodyA && bodyB) return;
    const Body& body = bodyA ? *bodyA : *bodyB;
    const btCollisionObjectWrapper& scenery = bodyA ? partB : partA;
    const float sign = bodyA ? 1 : -1;
    const Vec3 spot = FromBullet(bodyA ? point.m_positionWorldOnB : point.m_positionWorldOnA);
    const Vec3 outward = FromBullet(point.m_normalWorldOnB) * sign;
    if (glm::dot(body.PointVelocity(spot), outward) > -kHarmlessSpeed) return;

    if (scenery.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) {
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
