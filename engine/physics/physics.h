#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

enum class QueryTriggerInteraction { Ignore, Collide };

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    Ref<SceneObject> ignore = nullptr;  ///< Leaves out everything on and below this object.
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, travelled.
};

/// How one collider reaches into another.
struct Penetration {
    Ref<Collider> collider;  ///< The other one.
    Vec3 point;              ///< On the other's surface.
    Vec3 normal;             ///< The way out.
    float depth = 0;
};

/// Queries and settings of the physical world. Everything is in world space, and no query allocates.
namespace Physics {

/// The nearest hit. The direction may have any length. A collider that the ray starts inside is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter = {});
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
/// A collider that the sphere touches at the start is hit, at distance 0, only if the sphere moves further into it.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter = {});

/// These fill `found` from the front, as far as it has room, and return how many they wrote.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, const QueryFilter& filter = {});
int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Ref<Collider>> found,
               const QueryFilter& filter = {});
/// Whether one of the solid box colliders on and below `object` would overlap a collider that `counts` accepts, with
/// the object moved by `shift` (in world space) and each box `skin` smaller on every side. It sees what `filter` lets
/// through, and the first eight colliders that each box overlaps.
bool BoxesOverlap(const SceneObject& object, const Pose& shift, float skin, const QueryFilter& filter,
                  const std::function<bool(Ref<Collider>)>& counts);
/// The deepest reach into any solid that a convex collider would have with its object at `position`.
/// It honours the layer and pair filters.
std::optional<Penetration> DeepestPenetration(const Collider& collider, Vec3 position);

/// Filters hold for contacts and triggers alike. A pair stays ignored through deactivation.
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// On, as at the start, queries see every change to the scene at once. Off, they may not until the next frame.
bool AutoSyncTransforms();
void SetAutoSyncTransforms(bool autoSync);

}  // namespace Physics
