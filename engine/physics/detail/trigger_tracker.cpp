/*
 * Pairs visitors with triggers once per step and turns the difference from the last step into
 * enter, stay and exit calls. `FollowBodies` has to run before `Detect`, which searches the tree
 * by the bounds stored there; `Announce` then compares the two sorted lists.
 */
#include "engine/physics/detail/trigger_tracker.h"

#include "engine/physics/detail/narrow_phase.h"

namespace Physics::detail {

namespace {

bool AreOfOneFamily(const Fixture& a, const Fixture& b) {
    return a.AttachedBody() && b.AttachedBody() && a.AttachedBody()->Family() == b.AttachedBody()->Family();
}

}  // namespace

void TriggerTracker::Place(Fixture& trigger, btDbvtNode*& leaf) {
    const Bounds bounds = trigger.WorldBounds();
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    if (leaf) {
        // A leaf that still encloses the new bounds is left alone, otherwise it is refitted with
        // this margin. Leaves may thus be too large, and `Touches` decides.
        tree_.update(leaf, volume, 0.5f);
    } else {
        leaf = tree_.insert(volume, &trigger);
    }
}

void TriggerTracker::FollowBodies() {
    for (Fixture* visitor : visitors_) {
        if (visitor->IsTrigger()) visitor->PlaceTrigger();
    }
}

void TriggerTracker::Detect(const BulletWorld& world, const CollisionFilters& filters) {
    // Comes before the early return, so that last step's touches still end when the tree is empty.
    touches_.BeginStep();
    if (tree_.empty()) return;
    std::vector<Touch>& found = touches_.current;
    for (const Fixture* visitor : visitors_) {
        // `ProbeOf` casts the shape to a convex one.
        if (!visitor->Shape()->isConvex()) continue;
        const auto test = [&](const Fixture& other) {
            if (&other == visitor || AreOfOneFamily(*visitor, other) || !filters.Allow(*visitor, other)) return;
            if (Touches(other, ProbeOf(*visitor))) found.push_back(Touch::Between(*visitor, other));
        };
        const Bounds bounds = visitor->WorldBounds();
        ForEachTrigger(bounds, test);
        // Scenery is no visitor, so a moving trigger has to look for it itself.
        if (visitor->IsTrigger()) world.ForEachSolid(bounds, nullptr, test);
    }
    // Two visitors find each other.
    std::ranges::sort(found, {}, &Touch::serials);
    // Serials 3 and 7 give {3, 7} from either side; sorting makes the two neighbours, and one
    // goes.
    found.erase(std::ranges::unique(found, {}, &Touch::serials).begin(), found.end());
}

void TriggerTracker::Announce() const {
    touches_.ForEachChange([](const Touch& touch, ContactPhase phase) {
        touch.ForEachListener([&](SceneObject& object, size_t side) {
            Component::NotifyTrigger(object, phase, touch.colliders[1 - side]);
        });
    });
}

}  // namespace Physics::detail
