/*
 * Sets up Bullet's world so that pairs are narrowed in two stages and contacts know their
 * colliders. PairFilter turns down whole objects by group, mask and family as broad-phase pairs
 * form, then ShapesCollide applies the engine's filters to single colliders. FinishContact gives a
 * new point its friction, bounce and collider ids, which FixturesAt later turns back into
 * fixtures. Bodies enter the dynamics world, while scenery is put into the broad phase directly.
 */
#include "engine/physics/detail/bullet_world.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include "engine/physics/detail/seams.h"
#include "engine/physics/detail/simulation.h"

namespace Physics::detail {

namespace {

constexpr int kDriven = 1;  // Scenery and kinematic bodies, which meet only dynamic ones.
constexpr int kDynamic = 2;
constexpr float kMinBounceSpeed = 1;

const Body* BodyOf(const btBroadphaseProxy& proxy) {
    return Body::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

/// Every body is a compound, so every pair of colliders passes through here.
bool ShapesCollide(const btCollisionShape* shapeA, const btCollisionShape* shapeB) {
    const Fixture* a = Fixture::Of(*shapeA);
    const Fixture* b = Fixture::Of(*shapeB);
    // A compound is no fixture, so it passes here when tested whole against a child; its own
    // children are asked about later.
    return !a || !b || Simulation::Get().Filters().Allow(*a, *b);
}

// Bullet may test a single triangle of a mesh, so the walk climbs to the wrapper whose shape
// belongs to a fixture. There has to be one.
const Collider& ColliderOf(const btCollisionObjectWrapper* part) {
    while (!Fixture::Of(*part->getCollisionShape())) part = part->m_parent;
    return Fixture::Of(*part->getCollisionShape())->Source();
}

const PhysicsMaterial& MaterialOf(const Collider& collider) {
    static const PhysicsMaterial kPlain;
    return collider.Material() ? *collider.Material() : kPlain;
}

// A point's part and index fields mean nothing to Bullet once it is made, so they carry each collider's id.
void StoreId(const Collider& collider, int& part, int& index) {
    part = static_cast<int>(collider.Id().slot);
    index = static_cast<int>(collider.Id().generation);
}

Fixture* LoadId(int part, int index) {
    const ObjectId id{static_cast<uint32_t>(part), static_cast<uint32_t>(index)};
    // An id and not a pointer, because a contact can outlast its collider; the fixture is then
    // null.
    return Fixture::Of(static_cast<const Collider*>(id.Find()));
}

bool FinishContact(btManifoldPoint& point, const btCollisionObjectWrapper* partA, int, int,
                   const btCollisionObjectWrapper* partB, int, int) {
    const Collider& a = ColliderOf(partA);
    const Collider& b = ColliderOf(partB);
    point.m_combinedFriction = (MaterialOf(a).friction + MaterialOf(b).friction) / 2;
    point.m_combinedRestitution = (MaterialOf(a).bounciness + MaterialOf(b).bounciness) / 2;
    // This overwrites the triangle index, so SmoothOverSeam is given the wrappers.
    StoreId(a, point.m_partId0, point.m_index0);
    StoreId(b, point.m_partId1, point.m_index1);
    SmoothOverSeam(point, *partA, *partB);
    return true;
}

}  // namespace

BulletWorld::BulletWorld() {
    // These two hooks are globals that Bullet shares between its worlds.
    gCompoundChildShapePairCallback = ShapesCollide;
    gContactAddedCallback = FinishContact;
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    world_.setGravity({0, 0, 0});  // Each body adds its own, so that its wheels know of it.
    // Bullet no longer renews the boxes of sleeping bodies each step, so a moved body relies on
    // RefreshBounds.
    world_.setForceUpdateAllAabbs(false);
    // A box meets a triangle with one new contact a step otherwise, and a fast slide leaves its older ones behind.
    world_.getDispatchInfo().m_enableSatConvex = true;
    world_.getSolverInfo().m_restitutionVelocityThreshold = kMinBounceSpeed;
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
    const Body* bodyA = BodyOf(*a);
    const Body* bodyB = BodyOf(*b);
    return !bodyA || !bodyB || bodyA->Family() != bodyB->Family();
}

void BulletWorld::AddBody(btRigidBody& body) {
    if (body.isKinematicObject()) {
        // Two driven objects fail the filter, as 1 & 2 is 0.
        world_.addRigidBody(&body, kDriven, kDynamic);
    } else {
        world_.addRigidBody(&body, kDynamic, kDriven | kDynamic);
    }
}

void BulletWorld::PlaceBody(btRigidBody& body, const Bounds& bounds) {
    broadphase_.setAabb(body.getBroadphaseHandle(), ToBullet(bounds.min), ToBullet(bounds.max), &dispatcher_);
}

void BulletWorld::PlaceScenery(btCollisionObject& object, const Bounds& bounds, bool stopsBodies) {
    const btVector3 min = ToBullet(bounds.min);
    const btVector3 max = ToBullet(bounds.max);
    // A known object is only moved; stopsBodies counts when its proxy is made.
    if (object.getBroadphaseHandle()) return broadphase_.setAabb(object.getBroadphaseHandle(), min, max, &dispatcher_);
    // Bullet skips a pair when both sides are inactive, so a body asleep on scenery costs no
    // narrow phase.
    object.setActivationState(ISLAND_SLEEPING);
    // A mask of 0 turns down bodies but leaves the object in the tree for queries.
    object.setBroadphaseHandle(broadphase_.createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                       kDriven, stopsBodies ? kDynamic : 0, &dispatcher_));
}

void BulletWorld::RemoveScenery(btCollisionObject& object) {
    broadphase_.destroyProxy(object.getBroadphaseHandle(), &dispatcher_);
}

void BulletWorld::DropContacts(btCollisionObject& object) {
    // The pairs stay, but their contacts are freed and found afresh.
    broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher_);
}

std::pair<Fixture*, Fixture*> BulletWorld::FixturesAt(const btManifoldPoint& point) {
    return {LoadId(point.m_partId0, point.m_index0), LoadId(point.m_partId1, point.m_index1)};
}

}  // namespace Physics::detail
