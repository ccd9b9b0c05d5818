#include "engine/physics/detail/tunnelling.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/detail/narrow_phase.h"

namespace Physics::detail {

namespace {

/// The box that is swept lies this far inside the body's, so that ground it merely scrapes does not hold it back.
constexpr float kInset = 0.1f;
constexpr float kSlowMove = 2 * kInset;
/// A body this much lighter is knocked aside instead.
constexpr float kObstacleMassShare = 0.25f;

bool CanStop(const Fixture& obstacle, const Body& body) {
    const Body* other = obstacle.AttachedBody();
    if (!other) return !obstacle.IsCharacter();
    const bool heavy = !other->IsDynamic() || other->Source().Mass() >= body.Source().Mass() * kObstacleMassShare;
    return heavy && body.Rigid().checkCollideWith(&other->Rigid());
}

/// How far `part` has gone beyond touching `obstacle`, whose own move counts too.
Vec3 Overshoot(const Fixture& part, const Fixture& obstacle) {
    const Body* other = obstacle.AttachedBody();
    const Vec3 move = part.AttachedBody()->Displacement() - (other ? other->Displacement() : Vec3());
    const float length = glm::length(move);
    if (length < kSlowMove) return {};

    const Bounds bounds = BoundsOf(*part.Shape());
    const Vec3 half = bounds.Size() / 2.0f;
    // The corners of a box round a rounded shape would stand out of it.
    const Vec3 core = part.Shape()->isPolyhedral() ? glm::max(half - kInset, half / 2.0f) : half / 2.0f;
    const btBoxShape box(ToBullet(core));
    const Probe probe{box, Pose{-move} * part.WorldPose() * Pose{bounds.Center()}};
    if (!Overlap(Swept(probe.WorldBounds(), move), obstacle.WorldBounds())) return {};
    const std::optional<Impact> impact = CastProbe(obstacle, probe, move / length, length, true);
    return impact ? move * (1 - impact->distance / length) : Vec3();
}

}  // namespace

void PreventTunnelling(Body& body, const BulletWorld& world, const CollisionFilters& filters) {
    const Vec3 move = body.Displacement();
    if (body.Family() != &body || glm::dot(move, move) < kSlowMove * kSlowMove) return;

    Vec3 overshoot;
    world.ForEachSolid(Swept(body.WorldBounds(), -move), &body, [&](const Fixture& obstacle) {
        if (!CanStop(obstacle, body)) return;
        for (const Fixture* part : body.Fixtures()) {
            if (part->IsTrigger() || !filters.Allow(*part, obstacle)) continue;
            const Vec3 candidate = Overshoot(*part, obstacle);
            if (glm::dot(candidate, candidate) > glm::dot(overshoot, overshoot)) overshoot = candidate;
        }
    });
    if (overshoot != Vec3()) body.Nudge(Pose{-overshoot} * body.CurrentPose());
}

}  // namespace Physics::detail
