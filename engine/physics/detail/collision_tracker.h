#pragma once

#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/touch_list.h"

namespace Physics::detail {

/// Gathers Bullet's contact points by pair of colliders, and tells the game.
class CollisionTracker {
public:
    void Detect(BulletWorld& world);
    void Announce();

private:
    // Vectors are as the first collider sees them.
    struct Point : Touch {
        size_t order;
        ContactPoint contact;
        Vec3 impulse;
    };
    struct Contact : Touch {
        size_t firstPoint = 0;
        size_t pointCount = 0;
        Vec3 impulse;
        Vec3 relativeVelocity;
        bool asleep = false;
    };

    void AddPoint(const btManifoldPoint& point);
    void GroupPoints();
    Collision Describe(const Contact& contact, ContactPhase phase, size_t side);

    std::vector<Point> points_;
    TouchList<Contact> contacts_;
    std::vector<ContactPoint> described_;
};

}  // namespace Physics::detail
