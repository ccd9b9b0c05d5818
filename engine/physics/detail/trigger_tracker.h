#pragma once

#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/collision_filters.h"
#include "engine/physics/detail/touch_list.h"

namespace Physics::detail {

/// Finds what is inside the triggers. They are kept out of Bullet's world, in a tree of their own that the visitors
/// search: the colliders of bodies and characters. A trigger that nothing is near costs nothing.
class TriggerTracker {
public:
    /// Adds the leaf if it is null.
    void Place(Fixture& trigger, btDbvtNode*& leaf);
    void Remove(btDbvtNode* leaf) { tree_.remove(leaf); }
    void AddVisitor(Fixture& fixture) { visitors_.push_back(&fixture); }
    void RemoveVisitor(Fixture& fixture) { std::erase(visitors_, &fixture); }

    template <class Visit>
    void ForEachTrigger(const Bounds& bounds, Visit visit) const {
        VisitLeaves(tree_, bounds, [&](void* data) { visit(*static_cast<Fixture*>(data)); });
    }

    /// Moves the triggers that ride on bodies to where those are now.
    void FollowBodies();
    void Detect(const BulletWorld& world, const CollisionFilters& filters);
    void Announce() const;

private:
    btDbvt tree_;
    std::vector<Fixture*> visitors_;
    TouchList<Touch> touches_;
};

}  // namespace Physics::detail
