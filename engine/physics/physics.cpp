/*
 * Answers questions about the colliders in the world and changes the rules by which they collide.
 * Casts and overlaps share one path: a box around the query picks candidates, the filter thins
 * them, and an exact test decides. Raycast and SphereCast differ in the test they hand to
 * FindNearest, the overlaps in the shape they probe with. The state lives in the one Simulation,
 * which these queries sync first only if automatic syncing is on, whereas DeepestPenetration syncs
 * regardless.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/detail/narrow_phase.h"
#include "engine/physics/detail/simulation.h"

namespace Physics {

using namespace detail;

namespace {

constexpr float kLongestCast = 20'000;
/// A long cast looks at the world in stretches that double, so that one that ends early is cheap.
constexpr float kFirstStretch = 16;

template <class Visit>
void ForEachCandidate(const Bounds& bounds, const QueryFilter& filter, Visit visit) {
    Simulation& simulation = Simulation::Get();
    if (simulation.autoSync) simulation.Sync();
    const SceneObject* ignored = filter.ignore.Get();
    const auto offer = [&](const Fixture& fixture) {
        if (!filter.layers.Contains(fixture.GetLayer())) return;
        // Ignoring an object also ignores what lies below it, so a vehicle can leave out all its
        // own colliders at once.
        if (!ignored || !fixture.Source().Owner().IsWithin(*ignored)) visit(fixture);
    };
    simulation.World().ForEachSolid(bounds, nullptr, offer);
    if (filter.triggers == QueryTriggerInteraction::Collide) simulation.Triggers().ForEachTrigger(bounds, offer);
}

/// `cast` tests one fixture, along a unit ray and up to a distance.
template <class Cast>
std::optional<RaycastHit> FindNearest(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter,
                                      Cast cast) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Rejects a zero direction, and any infinity or NaN, with which the bounds would mean nothing.
    if (unit.direction == Vec3() || !IsFinite(unit.origin + unit.direction)) return std::nullopt;
    maxDistance = std::min(maxDistance, kLongestCast);

    std::optional<RaycastHit> nearest;
    // The stretches run from 0 to 16, 16 to 48, 48 to 112 and so on, cut off at the greatest
    // distance.
    for (float from = 0; from < maxDistance && !nearest; from = from * 2 + kFirstStretch) {
        const float to = std::min(from * 2 + kFirstStretch, maxDistance);
        const Bounds stretch = Swept({unit.At(from), unit.At(from)}, unit.direction * (to - from));
        ForEachCandidate(Grown(stretch, radius), filter, [&](const Fixture& fixture) {
            // A fixture may reach past this stretch, but a hit beyond `to` has to wait for the
            // next one, where another fixture could be nearer. After a hit, the cast goes no
            // further than that hit.
            const std::optional<Impact> impact = cast(fixture, unit, nearest ? nearest->distance : to);
            if (impact) nearest = {fixture.Source(), impact->point, impact->normal, impact->distance};
        });
    }
    return nearest;
}

int CollectOverlaps(const Probe& probe, std::span<Ref<Collider>> found, const QueryFilter& filter) {
    size_t count = 0;
    ForEachCandidate(probe.WorldBounds(), filter, [&](const Fixture& fixture) {
        // Overlaps beyond the span's size are dropped, and entries past the returned count keep
        // their old values. The size is tested first, so a full span also spares the exact test.
        if (count < found.size() && Touches(fixture, probe)) found[count++] = fixture.Source();
    });
    return static_cast<int>(count);
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return FindNearest(ray, 0, maxDistance, filter, CastRay);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
    // Two equal points give a zero direction, which FindNearest answers with no hit.
    return Raycast({from, to - from}, glm::distance(from, to), filter);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter) {
    const btSphereShape sphere(radius);
    return FindNearest(ray, radius, maxDistance, filter, [&](const Fixture& fixture, const Ray& unit, float distance) {
        return CastProbe(fixture, {sphere, {unit.origin}}, unit.direction, distance);
    });
}

int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, const QueryFilter& filter) {
    return CollectOverlaps({btSphereShape(radius), {center}}, found, filter);
}

int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Ref<Collider>> found,
               const QueryFilter& filter) {
    return CollectOverlaps({btBoxShape(ToBullet(glm::abs(halfExtents))), {center, rotation}}, found, filter);
}

bool BoxesOverlap(const SceneObject& object, const Pose& shift, float skin, const QueryFilter& filter,
                  const std::function<bool(Ref<Collider>)>& counts) {
    std::array<Ref<Collider>, 8> found;
    for (const Ref<BoxCollider> box : object.GetAllInChildren<BoxCollider>()) {
        if (box->IsTrigger() || !box->Owner().ActiveInHierarchy()) continue;
        const SceneObject& holder = box->Owner();
        // The shift acts in world space, so any rotation in it is about the world's origin.
        const Pose at = shift * Pose{holder.TransformPoint(box->Center()), holder.Rotation()};
        // A size of 2 at scale 1.5 with a skin of 0.05 gives 1.45. The maximum with 0 matters for
        // thin boxes: OverlapBox takes absolute values, which would turn -0.03 back into 0.03.
        const Vec3 half = glm::max(glm::abs(box->Size() * holder.WorldScale()) / 2.0f - skin, Vec3(0));
        const int count = OverlapBox(at.position, half, at.rotation, found, filter);
        if (std::any_of(found.begin(), found.begin() + count, counts)) return true;
    }
    return false;
}

std::optional<Penetration> DeepestPenetration(const Collider& collider, Vec3 position) {
    Simulation& simulation = Simulation::Get();
    simulation.Sync();
    const Fixture* own = Fixture::Of(&collider);
    if (!own || !own->Shape() || !own->Shape()->isConvex()) return std::nullopt;

    const Pose object{position, collider.Owner().Rotation()};
    const Probe probe{ProbeOf(*own).shape, object * Pose{collider.Center() * collider.Owner().WorldScale()}};
    const Body* family = own->AttachedBody() ? own->AttachedBody()->Family() : nullptr;
    std::optional<Penetration> deepest;
    simulation.World().ForEachSolid(probe.WorldBounds(), family, [&](const Fixture& other) {
        if (&other == own || !simulation.Filters().Allow(*own, other)) return;
        const std::optional<Impact> overlap = FindOverlap(other, probe);
        // An overlap has a negative distance, so -0.02 is a depth of 0.02. Of equal depths, the
        // first found stays.
        if (!overlap || (deepest && -overlap->distance <= deepest->depth)) return;
        deepest = {other.Source(), overlap->point, overlap->normal, -overlap->distance};
    });
    return deepest;
}

void IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    // The filter is told before the fixtures are looked up, so the rule also reaches it for
    // colliders that have none at present.
    if (!Simulation::Get().Filters().IgnorePair(a, b, ignore)) return;
    Fixture* first = Fixture::Of(&a);
    Fixture* second = Fixture::Of(&b);
    if (!first || !second || first->IsCharacter() || second->IsCharacter()) return;
    first->NoteRefiltered();
    second->NoteRefiltered();
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    Simulation::Get().Filters().IgnoreLayers(a, b, ignore);
    // Any body may have a fixture on either layer, so all of them are told.
    for (Body* body : Simulation::Get().Bodies()) body->NoteReshaped();
}

Vec3 Gravity() { return Simulation::Get().gravity; }

void SetGravity(Vec3 gravity) {
    Simulation::Get().gravity = gravity;
    // Bullet does not move sleeping bodies, which would otherwise hang where they are under the
    // new gravity.
    for (Body* body : Simulation::Get().Bodies()) body->Wake();
}

bool AutoSyncTransforms() { return Simulation::Get().autoSync; }

void SetAutoSyncTransforms(bool autoSync) { Simulation::Get().autoSync = autoSync; }

}  // namespace Physics
