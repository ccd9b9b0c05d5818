#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/detail/geometry.h"

struct btDbvtNode;

namespace Physics::detail {

class Body;
class Simulation;

/// An enabled collider as the simulation holds it: part of a body, or standing alone.
class Fixture {
public:
    explicit Fixture(Collider& collider);
    ~Fixture();
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    /// Null unless the collider is there and enabled.
    static Fixture* Of(const Collider* collider) { return collider ? collider->fixture_.get() : nullptr; }
    /// Null for the shapes that Bullet makes up, such as a mesh's triangles.
    static Fixture* Of(const btCollisionShape& shape) { return static_cast<Fixture*>(shape.getUserPointer()); }

    Collider& Source() const { return collider_; }
    /// Orders fixtures, and tells one activation of a collider from the next.
    uint32_t Serial() const { return serial_; }
    Body* AttachedBody() const { return body_; }
    btCollisionShape* Shape() const { return geometry_.shape.get(); }
    Layer GetLayer() const { return layer_; }
    bool IsTrigger() const { return collider_.isTrigger_; }
    bool IsCharacter() const { return collider_.role_ == Collider::Role::Character; }

    /// Of the shape, in the body's space or, without a body, in the world.
    const Pose& LocalPose() const { return pose_; }
    const Bounds& LocalBounds() const { return bounds_; }
    /// Of the shape in its own space, which only a rebuild changes.
    const Bounds& ShapeBounds() const { return shapeBounds_; }
    Pose WorldPose() const;
    Bounds WorldBounds() const;

    void NoteMoved();
    void NoteReshaped();
    /// Makes Bullet forget its contacts and ask the filters again.
    void NoteRefiltered();
    void LeaveBody();
    /// Catches up with what has been noted.
    void Refresh();
    /// Keeps a trigger's place in the trigger tree.
    void PlaceTrigger();

private:
    void MarkStale();
    void Rebuild(Body* body, Vec3 scale);
    void Place();
    void PlaceScenery();
    void Withdraw();

    Collider& collider_;
    Simulation& simulation_;
    const uint32_t serial_;
    Geometry geometry_;
    Body* body_ = nullptr;
    std::unique_ptr<btCollisionObject> scenery_;
    btDbvtNode* triggerLeaf_ = nullptr;
    Pose pose_;
    Bounds bounds_;
    Bounds shapeBounds_;
    Vec3 scale_;
    Layer layer_ = Layer::Default;
    bool stale_ = false;
    bool needsRebuild_ = true;
};

/// The pose of `object` along the axes of `ancestor`, in metres. Unlike a difference of world poses, it is as exact
/// far from the origin as near it.
Pose PoseWithin(const SceneObject& object, const SceneObject& ancestor);

}  // namespace Physics::detail
