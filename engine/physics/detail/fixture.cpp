/*
 * Keeps a collider's Bullet shape in step with its scene object, as part of a body, as a lone
 * collision object or as a leaf in the trigger tree. Changes raise flags and queue the fixture
 * once; Refresh later rebuilds the shape or just moves it. Withdraw undoes these registrations, so
 * it runs before a rebuild, on leaving a body and on destruction.
 */
#include "engine/physics/detail/fixture.h"

#include "engine/physics/detail/simulation.h"

namespace Physics::detail {

Fixture::Fixture(Collider& collider)
    : collider_(collider), simulation_(Simulation::Get()), serial_(simulation_.NextSerial()) {
    MarkStale();
}

Fixture::~Fixture() {
    Withdraw();
    if (stale_) simulation_.Forget(*this);
}

Pose Fixture::WorldPose() const { return body_ ? body_->CurrentPose() * pose_ : pose_; }

Bounds Fixture::WorldBounds() const { return body_ ? Placed(bounds_, body_->CurrentPose()) : bounds_; }

void Fixture::MarkStale() {
    if (!std::exchange(stale_, true)) simulation_.RefreshLater(*this);
}

void Fixture::NoteMoved() {
    // While the simulation places objects, a body carries its fixtures along, so their poses
    // within it stay as they are.
    if (!body_ || !simulation_.IsPlacingObjects()) MarkStale();
}

void Fixture::NoteReshaped() {
    needsRebuild_ = true;
    MarkStale();
}

void Fixture::NoteRefiltered() {
    if (body_) body_->NoteReshaped();
    if (scenery_) simulation_.World().DropContacts(*scenery_);
}

void Fixture::LeaveBody() {
    Withdraw();
    NoteReshaped();
}

void Fixture::Refresh() {
    stale_ = false;
    const SceneObject& object = collider_.Owner();
    Body* body = IsCharacter() ? nullptr : Body::Nearest(&object);
    const Vec3 scale = object.WorldScale();
    const bool rebuild = needsRebuild_ || body != body_ || glm::distance(scale, scale_) > 1e-5f;
    if (rebuild) Rebuild(body, scale);
    if (std::exchange(layer_, object.GetLayer()) != layer_) NoteRefiltered();
    if (!Shape()) return;

    const Pose origin = body_ ? PoseWithin(object, body_->Owner()) : object.WorldPose();
    // With centre (0, 1, 0), scale 2 and no offset, the shape sits 2 metres up the object's y
    // axis.
    const Pose pose = origin * Pose{collider_.center_ * scale + geometry_.offset};
    if (!rebuild && SamePose(pose, pose_)) return;
    pose_ = pose;
    Place();
}

void Fixture::Rebuild(Body* body, Vec3 scale) {
    // The old collision object points to the old shape, so it has to go before the geometry is
    // replaced.
    Withdraw();
    needsRebuild_ = false;
    scale_ = scale;
    geometry_ = collider_.MakeGeometry(scale);
    if (!Shape()) return;
    Shape()->setUserPointer(this);
    shapeBounds_ = BoundsOf(*Shape());
    body_ = body;
    if (body_) body_->Attach(*this);
    if (body_ || IsCharacter()) simulation_.Triggers().AddVisitor(*this);
}

void Fixture::Place() {
    const Bounds before = std::exchange(bounds_, BoundsOf(*Shape(), pose_));
    if (IsTrigger()) return PlaceTrigger();
    if (body_) return body_->MovePart(*this);
    // Moved scenery wakes bodies both where it was and where it is now, so that what lay on it can
    // fall.
    if (scenery_ && !IsCharacter())
        simulation_.WakeAround(Bounds{glm::min(before.min, bounds_.min), glm::max(before.max, bounds_.max)});
    PlaceScenery();
}

void Fixture::PlaceTrigger() { simulation_.Triggers().Place(*this, triggerLeaf_); }

void Fixture::PlaceScenery() {
    if (!scenery_) {
        scenery_ = std::make_unique<btCollisionObject>();
        scenery_->setCollisionShape(Shape());
    }
    scenery_->setWorldTransform(ToBullet(pose_));
    simulation_.World().PlaceScenery(*scenery_, bounds_, !IsCharacter());
}

void Fixture::Withdraw() {
    // The visitor goes first, because this test needs the body pointer that the next step clears.
    if (body_ || IsCharacter()) simulation_.Triggers().RemoveVisitor(*this);
    if (body_) std::exchange(body_, nullptr)->Detach(*this);
    if (triggerLeaf_) simulation_.Triggers().Remove(std::exchange(triggerLeaf_, nullptr));
    if (scenery_) {
        simulation_.World().RemoveScenery(*scenery_);
        scenery_.reset();
        if (!IsCharacter()) simulation_.WakeAround(bounds_);
    }
}

// A local x of 3 under a parent of world scale 2 becomes 6 metres. The ancestor must be among the
// object's parents, or the walk runs past the root.
Pose PoseWithin(const SceneObject& object, const SceneObject& ancestor) {
    if (&object == &ancestor) return {};
    const SceneObject& parent = *object.Parent();
    return PoseWithin(parent, ancestor) * Pose{object.LocalPosition() * parent.WorldScale(), object.LocalRotation()};
}

}  // namespace Physics::detail
