#pragma once

#include "engine/physics/detail/collision_tracker.h"
#include "engine/physics/detail/trigger_tracker.h"

namespace Physics::detail {

class Link;
class Wheel;

/// The run's physical world. Components only note their changes here; `Sync` applies them, before each step and query.
/// Game code is called only once a step is complete, so its hooks may change anything.
class Simulation {
public:
    Simulation();

    static Simulation& Get();

    Vec3 gravity{0, -9.81f, 0};
    bool autoSync = true;

    BulletWorld& World() { return world_; }
    TriggerTracker& Triggers() { return triggers_; }
    CollisionFilters& Filters() { return filters_; }
    std::span<Body* const> Bodies() const { return bodies_; }
    uint32_t NextSerial() { return ++lastSerial_; }
    /// Whether the objects that are moving now are being moved by the simulation itself.
    bool IsPlacingObjects() const { return placingObjects_; }

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Link& link);
    void Remove(Link& link) { std::erase(links_, &link); }
    void Add(Wheel& wheel);
    void Remove(Wheel& wheel) { std::erase(wheels_, &wheel); }
    void RefreshLater(Fixture& fixture);
    void Forget(Fixture& fixture) { std::erase(staleFixtures_, &fixture); }
    void NoteChange() { changed_ = true; }

    void Sync() {
        if (changed_) ApplyChanges();
    }
    /// Wakes whatever may have been resting on something that was there.
    void WakeAround(const Bounds& bounds);

private:
    void ApplyChanges();
    void SortIntoFamilies();
    void Step();
    void Advance(float seconds);
    void PlaceObjects(float fraction);
    void AnnounceBrokenJoints();

    BulletWorld world_;
    CollisionFilters filters_;
    TriggerTracker triggers_;
    CollisionTracker collisions_;
    std::vector<Body*> bodies_;  // Each after those that it is nested in.
    std::vector<Link*> links_;
    std::vector<Wheel*> wheels_;
    std::vector<Fixture*> staleFixtures_;
    uint32_t lastSerial_ = 0;
    bool changed_ = false;
    bool familiesChanged_ = false;
    bool placingObjects_ = false;
};

}  // namespace Physics::detail
