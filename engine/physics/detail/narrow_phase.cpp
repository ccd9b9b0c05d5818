/*
 * Answers ray, sweep and overlap queries against a single fixture. A query carries its ray or
 * probe into the fixture's space, tests it there and carries the impact back to the world. Rays
 * have separate tests for boxes, other convex shapes and triangles. Probes meet convex pieces
 * instead: a mesh or terrain is visited triangle by triangle, and a box is cut down to the part
 * near the probe. The fixture must have a shape, as no query checks for a missing one.
 */
#include "engine/physics/detail/narrow_phase.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>

// Every test here runs in the fixture's own space.
namespace Physics::detail {

namespace {

constexpr float kPieceMargin = 0.002f;

// Bullet stores a box without its margin, so the margin is added back to get the real size. The
// cast holds for box shapes only.
Vec3 HalfExtents(const btCollisionShape& box) {
    return FromBullet(static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin());
}

std::optional<Impact> ToWorld(std::optional<Impact> impact, const Pose& pose) {
    // A pose turns and shifts but doesn't scale, so the distance stays valid and the normal only
    // needs turning.
    if (impact) impact = {pose.TransformPoint(impact->point), pose.rotation * impact->normal, impact->distance};
    return impact;
}

/// The stretch of a ray that lies inside a box, and the axis of the face through which it enters.
struct Passage {
    float enter = -INFINITY;
    float exit = INFINITY;
    int axis = 0;

    // Cuts the ray with the box's pair of planes on each axis and keeps the common stretch. If the
    // ray misses, exit ends up below enter.
    Passage(const Ray& ray, const Bounds& box) {
        for (int i = 0; i < 3; ++i) {
            const float toMin = box.min[i] - ray.origin[i];
            const float toMax = box.max[i] - ray.origin[i];
            if (ray.direction[i] == 0) {
                // A ray parallel to these planes never crosses them: outside them it misses for
                // good, between them they set no limit. Dividing by the zero would give NaN on a
                // face.
                if (toMin > 0 || toMax < 0) exit = -INFINITY;
                continue;
            }
            const float a = toMin / ray.direction[i];
            const float b = toMax / ray.direction[i];
            exit = std::min(exit, std::max(a, b));
            // The last plane to be entered is the face that is hit. For a box from -1 to 1, origin
            // (-3, -2, 0) and direction (0.8, 0.6, 0), x is entered at 2.5 and y at 1.67, so the
            // ray hits the x face at 2.5.
            if (std::min(a, b) <= enter) continue;
            enter = std::min(a, b);
            axis = i;
        }
    }
};

/// Bullet's own test is iterative, and far off for a box the size of a town.
std::optional<Impact> RayAgainstBox(Vec3 half, const Ray& ray, float maxDistance) {
    const Passage passage(ray, {-half, half});
    // A negative entry means that the ray starts inside the box or beyond it, and neither is a
    // hit.
    if (passage.enter < 0 || passage.enter > std::min(passage.exit, maxDistance)) return std::nullopt;
    Vec3 normal;
    normal[passage.axis] = -Sign(ray.direction[passage.axis]);
    return Impact{ray.At(passage.enter), normal, passage.enter};
}

std::optional<Impact> RayAgainstConvex(const btConvexShape& shape, const Ray& ray, float from, float to) {
    // The ray is swept as a sphere of no size, between two distances along it.
    const btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult result;
    const btTransform& still = btTransform::getIdentity();
    const bool hit =
        btSubsimplexConvexCast(&point, &shape, &simplex)
            .calcTimeOfImpact(ToBullet(Pose{ray.At(from)}), ToBullet(Pose{ray.At(to)}), still, still, result);
    // A cast that starts inside the shape finds no normal. It counts as a miss, as it does for a
    // box, and a zero vector is never normalised.
    if (!hit || result.m_fraction > 1 || result.m_normal.fuzzyZero()) return std::nullopt;
    // The fraction is that of the clipped stretch: 0.25 between 2 and 10 means a distance of 4.
    const float distance = Lerp(from, to, result.m_fraction);
    return Impact{ray.At(distance), FromBullet(result.m_normal.normalized()), distance};
}

std::optional<Impact> RayAgainstTriangles(btConcaveShape& shape, const Ray& ray, float from, float to) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = FromBullet(hitNormal);
            // Bullet takes the returned fraction as its new limit and then reports only nearer
            // triangles, so the normal left at the end belongs to the nearest hit.
            return fraction;
        }
        Vec3 normal;
    } nearest(ToBullet(ray.At(from)), ToBullet(ray.At(to)));

    if (shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        static_cast<btBvhTriangleMeshShape&>(shape).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    } else {
        // A height field has no tree, so it is searched in short stretches.
        constexpr float kStretch = 4;
        // The fraction refers to the whole ray even here, so a triangle found early may be hit
        // further on. The search stops once the nearest hit lies before the next stretch: a hit at
        // 6 ends it at start 8.
        for (float start = from; start < to && Lerp(from, to, nearest.m_hitFraction) > start; start += kStretch) {
            const Vec3 point = ray.At(start);
            // The margin gives the search box some thickness even when the ray runs along an axis.
            const Bounds near =
                Grown(Swept({point, point}, ray.direction * std::min(kStretch, to - start)), kPieceMargin);
            shape.processAllTriangles(&nearest, ToBullet(near.min), ToBullet(near.max));
        }
    }
    // The fraction starts at 1, and still being there means that nothing was hit.
    if (nearest.m_hitFraction >= 1) return std::nullopt;
    const float distance = Lerp(from, to, nearest.m_hitFraction);
    return Impact{ray.At(distance), nearest.normal, distance};
}

/// `bounds` are the shape's own.
std::optional<Impact> RayAgainst(btCollisionShape& shape, const Bounds& bounds, const Ray& ray, float maxDistance) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return RayAgainstBox(HalfExtents(shape), ray, maxDistance);
    // Clips the ray to a little more than the bounds, which keeps the cast short and its start off
    // the surface. For bounds from -1 to 1 and a ray from 50 metres away along an axis, only 48.9
    // to 51.1 is searched.
    const Passage passage(ray, Grown(bounds, 0.1f));
    const float from = std::max(passage.enter, 0.0f);
    const float to = std::min(passage.exit, maxDistance);
    if (from >= to) return std::nullopt;
    return shape.isConvex() ? RayAgainstConvex(static_cast<btConvexShape&>(shape), ray, from, to)
                            : RayAgainstTriangles(static_cast<btConcaveShape&>(shape), ray, from, to);
}

/// Visits convex pieces that make up the shape within `region`. A large box is cut down, to keep the tests exact.
template <class Visit>
void ForEachPiece(const btCollisionShape& shape, const Bounds& region, Visit visit) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const Vec3 half = HalfExtents(shape);
        if (!Overlap(region, {-half, half})) return;
        // The cut faces stay 5 metres clear of the region, so that a probe can't run into a face
        // the real box doesn't have. A region from -1 to 1 in a box 1000 wide leaves -6 to 6.
        const Bounds kept = Grown(region, 5);
        const Bounds part{glm::max(kept.min, -half), glm::min(kept.max, half)};
        // The piece is centred on its own origin, so the visitor also gets the place of its
        // centre.
        btBoxShape box(ToBullet(part.Size() / 2.0f));
        box.setMargin(std::min(box.getMargin(), kPieceMargin));
        return visit(box, ToBullet(Pose{part.Center()}));
    }
    // Other convex shapes are passed on whole, even when they lie outside the region.
    if (shape.isConvex()) return visit(static_cast<const btConvexShape&>(shape), btTransform::getIdentity());

    struct Triangles final : btTriangleCallback {
        explicit Triangles(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet would otherwise thicken the triangle by its default margin. The triangle
            // lives only for this call, so visitors mustn't keep it.
            triangle.setMargin(0);
            visit(triangle, btTransform::getIdentity());
        }
        Visit& visit;
    } triangles(visit);
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&triangles, ToBullet(region.min),
                                                                  ToBullet(region.max));
}

}  // namespace

std::optional<Impact> CastRay(const Fixture& fixture, const Ray& ray, float maxDistance) {
    const Pose pose = fixture.WorldPose();
    // The direction is only turned, so it keeps its length and distances need no conversion.
    const Ray local{pose.InverseTransformPoint(ray.origin), glm::conjugate(pose.rotation) * ray.direction};
    return ToWorld(RayAgainst(*fixture.Shape(), fixture.ShapeBounds(), local, maxDistance), pose);
}

std::optional<Impact> CastProbe(const Fixture& fixture, const Probe& probe, Vec3 direction, float maxDistance,
                                bool skipTouching) {
    const Pose pose = fixture.WorldPose();
    const Pose start = pose.Inverse() * probe.pose;
    const Vec3 move = glm::conjugate(pose.rotation) * direction * maxDistance;
    const btTransform from = ToBullet(start);
    // The probe keeps its rotation throughout the sweep.
    const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(move));

    std::optional<Impact> nearest;
    ForEachPiece(*fixture.Shape(), Swept(BoundsOf(probe.shape, start), move),
                 [&](const btConvexShape& piece, const btTransform& place) {
                     btVoronoiSimplexSolver simplex;
                     btGjkEpaPenetrationDepthSolver penetration;
                     btContinuousConvexCollision cast(&probe.shape, &piece, &simplex, &penetration);
                     btConvexCast::CastResult result;
                     if (!cast.calcTimeOfImpact(from, to, place, place, result)) return;
                     const float distance = result.m_fraction * maxDistance;
                     // Distance 0 means that the probe touches this piece at the start. Skipping
                     // it leaves the other pieces in play, so a probe resting on one triangle can
                     // still hit the next. Of equal distances the first found stays.
                     if ((skipTouching && distance == 0) || (nearest && nearest->distance <= distance)) return;
                     nearest = {FromBullet(result.m_hitPoint), FromBullet(result.m_normal), distance};
                 });
    return ToWorld(nearest, pose);
}

bool Touches(const Fixture& fixture, const Probe& probe) {
    const Pose local = fixture.WorldPose().Inverse() * probe.pose;
    bool touches = false;
    ForEachPiece(
        *fixture.Shape(), BoundsOf(probe.shape, local), [&](const btConvexShape& piece, const btTransform& place) {
            // The distance is that between the shapes' cores, and there is none if those overlap.
            btGjkEpaSolver2::sResults gap;
            // The margins are added back by hand: a sphere's core is its centre and its margin the
            // radius, so with radius 0.5 and a piece without margin, a gap of 0.3 touches. Once
            // one piece touches, the others aren't tested.
            touches = touches ||
                      !btGjkEpaSolver2::Distance(&probe.shape, ToBullet(local), &piece, place, {1, 0, 0}, gap) ||
                      gap.distance < probe.shape.getMargin() + piece.getMargin();
        });
    return touches;
}

std::optional<Impact> FindOverlap(const Fixture& fixture, const Probe& probe) {
    const Pose pose = fixture.WorldPose();
    const Pose local = pose.Inverse() * probe.pose;

    std::optional<Impact> deepest;
    ForEachPiece(
        *fixture.Shape(), BoundsOf(probe.shape, local), [&](const btConvexShape& piece, const btTransform& place) {
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver penetration;
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = ToBullet(local);
            input.m_transformB = place;
            btPointCollector result;
            btGjkPairDetector(&probe.shape, &piece, &simplex, &penetration).getClosestPoints(input, result, nullptr);
            // Distances are negative when shapes overlap, so the lowest is the deepest: -0.05
            // replaces -0.01. Starting from 0 leaves out pieces that are merely near or just
            // touching.
            if (!result.m_hasResult || result.m_distance >= (deepest ? deepest->distance : 0)) return;
            // The normal points from the piece towards the probe, so moving the probe along it by
            // the negated distance undoes this overlap. Bullet's world is the fixture's space
            // here.
            deepest = {FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), result.m_distance};
        });
    return ToWorld(deepest, pose);
}

}  // namespace Physics::detail
