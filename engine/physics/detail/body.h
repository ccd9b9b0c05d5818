#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/wheel_set.h"
#include "engine/physics/rigidbody.h"

namespace Physics::detail {

class Link;

/// The simulation's side of a `Rigidbody`. Its pose is that of the object; Bullet's sits at the centre of mass.
class Body {
public:
    explicit Body(Rigidbody& source);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// Null unless the component is there and enabled.
    static Body* Of(const Rigidbody* source) {
        return source && source->body_->simulation_ ? source->body_.get() : nullptr;
    }
    /// Null for scenery.
    static Body* Of(const btCollisionObject& object) { return static_cast<Body*>(object.getUserPointer()); }
    /// On that object or above it.
    static Body* Nearest(const SceneObject* object);

    Rigidbody& Source() const { return source_; }
    SceneObject& Owner() const { return source_.Owner(); }
    btRigidBody& Rigid() { return rigid_; }
    const btRigidBody& Rigid() const { return rigid_; }
    WheelSet& Wheels() { return wheels_; }
    std::span<Fixture* const> Fixtures() const { return fixtures_; }
    /// The topmost body that this one is nested in, or itself.
    const Body* Family() const { return family_; }
    int Depth() const { return depth_; }
    const Pose& CurrentPose() const { return pose_; }
    Vec3 CenterOfMass() const { return source_.centerOfMass_; }
    /// Around the solid colliders.
    Bounds WorldBounds() const { return Placed(localBounds_, pose_); }
    bool IsDynamic() const { return !source_.isKinematic_; }
    bool IsAwake() const { return rigid_.isActive(); }
    /// Whether it took part in the last step.
    bool HasMoved() const { return IsDynamic() && IsAwake(); }
    Vec3 Displacement() const { return pose_.position - previousPose_.position; }
    Vec3 VelocityBeforeStep() const { return velocityBeforeStep_; }
    Vec3 PointVelocity(Vec3 worldPoint) const;
    /// The inertia tensor times an angular velocity or acceleration, in world space.
    Vec3 Momentum(Vec3 angular) const {
        return pose_.rotation * (source_.inertiaTensor_ * (glm::conjugate(pose_.rotation) * angular));
    }

    // Changes in the scene, which are noted as they happen and caught up with in `Simulation::Sync`.

    void Enable();
    void Disable();
    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    void MovePart(const Fixture& fixture);
    void Attach(Link& link) { links_.push_back(&link); }
    void Detach(Link& link) { std::erase(links_, &link); }
    void NoteMoved(const SceneObject& origin);
    void NoteReshaped();
    void Sync();

    bool HasChangedCarrier() const { return objectMoved_ && Nearest(Owner().Parent().Get()) != carrier_; }
    void FindFamily();
    void FollowObject();
    void RebuildIfNeeded();

    // Motion. A sleeping body ignores what would hardly move it, so that steady small corrections let it sleep.

    void SetVelocities(Vec3 linear, Vec3 angular);
    /// `torque` is about the centre of mass; both act at once or during the next step.
    void Push(Vec3 force, Vec3 torque, bool atOnce);
    /// Comes to rest where the object is.
    void StopAtObject();
    void Wake() { rigid_.activate(true); }

    // The step.

    void BeginStep(Vec3 gravity, float seconds);
    void EndStep();
    /// Corrects the outcome of the step.
    void Nudge(const Pose& pose);
    /// Gives the object the pose at that share of the way through the last step.
    void PlaceObject(float fraction);

private:
    void Teleport(const Pose& pose);
    void CarryFollowers(const Pose& change);
    void SetBulletPose(const Pose& pose);
    void RefreshBounds();
    void ComputeMassProperties();
    void BuildShape();
    btTransform ChildTransform(const Fixture& fixture) const;
    bool WakeFor(Vec3 linearChange, Vec3 angularChange);
    void LimitSpin();

    Rigidbody& source_;
    Simulation* simulation_ = nullptr;  // Set while enabled.
    std::unique_ptr<btCompoundShape> shape_;
    btRigidBody rigid_;
    WheelSet wheels_{*this};
    std::vector<Fixture*> fixtures_;
    std::vector<Link*> links_;
    Body* carrier_ = nullptr;  // The nearest body above.
    const Body* family_ = this;
    int depth_ = 0;
    Bounds localBounds_;
    Pose pose_;
    Pose previousPose_;
    Pose shownPose_;  // What the object was last known to have.
    Vec3 velocityBeforeStep_;
    bool objectMoved_ = false;
    bool objectBehind_ = false;
    bool needsRebuild_ = false;
    bool carrying_ = false;  // Ends the walk round a ring of joints.
};

}  // namespace Physics::detail
