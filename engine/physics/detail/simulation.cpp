/*
 * Steps Bullet's world and keeps it in agreement with the scene objects. Calls from components set
 * flags or queue fixtures, and `ApplyChanges` works these off together in a fixed order. `Step`
 * solves, detects and places objects before it announces anything, so hooks see finished poses and
 * what they change waits for the next sync.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/core/per_run.h"
#include "engine/physics/detail/link.h"
#include "engine/physics/detail/tunnelling.h"
#include "engine/physics/detail/wheel.h"
#include "engine/scene/frame_phase.h"

namespace Physics::detail {

namespace {

PerRun<Simulation> simulation;

constexpr float kWheelReach = 1;  // How far below its colliders a vehicle may be standing.

}  // namespace

Simulation::Simulation() {
    OnFramePhase(FramePhase::BeforeSteps).Add([this] {
        Sync();
        if (Time::StepFraction() > 0.999f) PlaceObjects(1);  // A step is due.
    });
    OnFramePhase(FramePhase::Simulate).Add([this] { Step(); });
    OnFramePhase(FramePhase::AfterSteps).Add([this] {
        Sync();
        PlaceObjects(Time::StepFraction());
    });
}

Simulation& Simulation::Get() { return *simulation; }

void Simulation::Add(Body& body) {
    bodies_.push_back(&body);
    changed_ = familiesChanged_ = true;
}

void Simulation::Remove(Body& body) {
    std::erase(bodies_, &body);
    changed_ = familiesChanged_ = true;
}

void Simulation::Add(Link& link) {
    links_.push_back(&link);
    // `links_` is sorted by depth only during a regroup, so a new link has to ask for one.
    changed_ = familiesChanged_ = true;
}

void Simulation::Add(Wheel& wheel) {
    wheels_.push_back(&wheel);
    changed_ = true;
}

void Simulation::RefreshLater(Fixture& fixture) {
    // A fixture queued twice is refreshed twice. The list holds a plain pointer, so `Forget` must
    // be called before the fixture dies.
    staleFixtures_.push_back(&fixture);
    changed_ = true;
}

void Simulation::WakeAround(const Bounds& bounds) {
    const Bounds reach = Grown(bounds, kWheelReach);
    for (Body* body : bodies_) {
        if (!body->IsAwake() && Overlap(body->WorldBounds(), reach)) body->Wake();
    }
}

void Simulation::ApplyChanges() {
    const bool regroup =
        std::exchange(familiesChanged_, false) || std::ranges::any_of(bodies_, &Body::HasChangedCarrier);
    if (regroup) SortIntoFamilies();
    for (Body* body : bodies_) body->FollowObject();
    for (Fixture* fixture : staleFixtures_) fixture->Refresh();
    staleFixtures_.clear();
    for (Body* body : bodies_) body->RebuildIfNeeded();
    for (Wheel* wheel : wheels_) wheel->Refresh();
    for (Link* link : links_) link->Refresh();
    if (regroup) std::ranges::stable_sort(links_, {}, &Link::Depth);
    triggers_.FollowBodies();
    // Cleared last, which also covers whatever the refreshes above have noted themselves.
    changed_ = false;
}

void Simulation::SortIntoFamilies() {
    for (Body* body : bodies_) body->FindFamily();
    std::ranges::stable_sort(bodies_, {}, &Body::Depth);
    for (Wheel* wheel : wheels_) wheel->NoteBodiesChanged();
}

void Simulation::Step() {
    Sync();
    Advance(Time::FixedDelta());
    collisions_.Detect(world_);
    PlaceObjects(1);
    Sync();
    // `Sync` does nothing when no change was noted, yet the bodies have moved, so the triggers are
    // brought along regardless.
    triggers_.FollowBodies();
    triggers_.Detect(world_, filters_);

    AnnounceBrokenJoints();
    triggers_.Announce();
    collisions_.Announce();
}

void Simulation::Advance(float seconds) {
    for (Body* body : bodies_) body->BeginStep(gravity, seconds);
    for (Link* link : links_) link->BeginStep(seconds);
    // With 0 substeps Bullet advances once by exactly `seconds`, without keeping a clock of its
    // own.
    world_.Dynamics().stepSimulation(seconds, 0);
    for (Body* body : bodies_) body->EndStep();
    // This compares the displacements of two bodies, so the loop over `EndStep` has to finish
    // first. Links are projected afterwards, from the corrected poses.
    for (Body* body : bodies_) PreventTunnelling(*body, world_, filters_);
    for (Link* link : links_) link->Project();
}

void Simulation::PlaceObjects(float fraction) {
    placingObjects_ = true;
    for (Body* body : bodies_) body->PlaceObject(fraction);
    placingObjects_ = false;
}

void Simulation::AnnounceBrokenJoints() {
    while (true) {
        // Searches from the start each time, since an `OnBreak` hook may add or remove links. It
        // relies on `SetEnabled(false)` to take the link out of the search, or the loop would not
        // end.
        const auto broken = std::ranges::find_if(links_, &Link::IsBroken);
        if (broken == links_.end()) return;
        Joint& joint = (*broken)->Source();
        joint.SetEnabled(false);
        joint.OnBreak.Raise();
    }
}

}  // namespace Physics::detail
