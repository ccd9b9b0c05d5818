#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/detail/body.h"

namespace Physics::detail {

/// Calls `visit` with the data of every leaf that overlaps `bounds`.
template <class Visit>
void VisitLeaves(const btDbvt& tree, const Bounds& bounds, Visit&& visit) {
    struct Collector final : btDbvt::ICollide {
        explicit Collector(Visit& visit) : visit(visit) {}
        void Process(const btDbvtNode* leaf) override { visit(leaf->data); }
        Visit& visit;
    } collector(visit);
    tree.collideTV(tree.m_root, btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)), collector);
}

/// Bullet's dynamics world, set up to respect the engine's filters and materials and to tell colliders apart.
class BulletWorld {
public:
    BulletWorld();

    btDiscreteDynamicsWorld& Dynamics() { return world_; }

    void AddBody(btRigidBody& body);
    void PlaceBody(btRigidBody& body, const Bounds& bounds);
    /// Scenery is known to the broad phase alone: Bullet walks its own list of objects several times a step.
    void PlaceScenery(btCollisionObject& object, const Bounds& bounds, bool stopsBodies);
    void RemoveScenery(btCollisionObject& object);
    void DropContacts(btCollisionObject& object);

    /// The two colliders that a contact point lies between, in the order of its manifold's bodies.
    static std::pair<Fixture*, Fixture*> FixturesAt(const btManifoldPoint& point);

    /// Visits the solid fixtures that may reach into `bounds`, leaving out one family of bodies.
    template <class Visit>
    void ForEachSolid(const Bounds& bounds, const Body* skippedFamily, Visit visit) const {
        const auto visitObject = [&](void* proxy) {
            const auto& object = *static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(proxy)->m_clientObject);
            const Body* body = Body::Of(object);
            if (!body) return visit(*Fixture::Of(*object.getCollisionShape()));
            if (body->Family() == skippedFamily) return;
            for (Fixture* fixture : body->Fixtures()) {
                if (!fixture->IsTrigger() && Overlap(fixture->WorldBounds(), bounds)) visit(*fixture);
            }
        };
        for (const btDbvt& tree : broadphase_.m_sets) VisitLeaves(tree, bounds, visitObject);
    }

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Bullet keeps room for 4,096 contact manifolds and pair algorithms, 4 MiB, though a busy city street needs a
    /// few hundred; beyond its pools it allocates from the heap.
    static constexpr int kPooledPairs = 512;
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
        return sizes;
    }

    PairFilter pairFilter_;
    btDefaultCollisionConfiguration configuration_{PoolSizes()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace Physics::detail
