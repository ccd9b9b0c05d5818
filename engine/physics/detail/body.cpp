/*
 * Keeps a Bullet rigid body and a scene object in agreement, in both directions. Most scene
 * changes only raise flags such as objectMoved_ and needsRebuild_, which FollowObject and
 * RebuildIfNeeded act on later. A step runs from BeginStep through Bullet to EndStep, after which
 * PlaceObject writes a blend of previousPose_ and pose_ to the object and remembers it in
 * shownPose_, so that this write is not mistaken for a move from outside. Teleports and velocity
 * changes also travel along links to followers, with carrying_ marking the bodies already reached.
 */
#include "engine/physics/detail/body.h"

#include <ranges>

#include "engine/physics/detail/link.h"
#include "engine/physics/detail/simulation.h"

namespace Physics::detail {

namespace {

constexpr float kSleepSpeed = 0.05f;        // m/s and rad/s.
constexpr float kWakingChange = 0.002f;     // m/s and rad/s.
constexpr float kLongestKinematicMove = 2;  // Further in one go is a jump, which pushes nothing.

float Volume(const Bounds& bounds) { return bounds.Size().x * bounds.Size().y * bounds.Size().z; }

/// Per kilogram, about axes through `pivot`.
Vec3 InertiaOf(const Fixture& fixture, Vec3 pivot) {
    btVector3 own;
    fixture.Shape()->calculateLocalInertia(1, own);
    const glm::mat3 axes = glm::mat3_cast(fixture.LocalPose().rotation);
    // Squared matrix entries times the diagonal give the diagonal of the turned tensor; its other
    // entries are dropped. A quarter turn about z makes (1, 2, 3) into (2, 1, 3).
    const Vec3 turned = glm::matrixCompMult(axes, axes) * FromBullet(own);
    const Vec3 offset = fixture.LocalBounds().Center() - pivot;
    // The parallel axis theorem: an offset of (2, 0, 0) adds 4 - (4, 0, 0), so (0, 4, 4), as a
    // shift along x changes nothing about the x axis.
    return turned + glm::dot(offset, offset) - offset * offset;
}

Pose Between(const Pose& from, const Pose& to, float t) {
    const Quat target = to.rotation * Sign(glm::dot(from.rotation, to.rotation));
    return {Lerp(from.position, to.position, t), glm::normalize(from.rotation * (1 - t) + target * t)};
}

}  // namespace

Body::Body(Rigidbody& source) : source_(source), rigid_(1, nullptr, nullptr, {1, 1, 1}) {
    rigid_.setUserPointer(this);
    rigid_.setFlags(0);  // No gyroscopic torque.
    rigid_.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
}

Body* Body::Nearest(const SceneObject* object) {
    for (; object; object = object->Parent().Get()) {
        if (Body* body = Of(object->Get<Rigidbody>().Get())) return body;
    }
    return nullptr;
}

Vec3 Body::PointVelocity(Vec3 worldPoint) const {
    return FromBullet(rigid_.getVelocityInLocalPoint(ToBullet(worldPoint) - rigid_.getCenterOfMassPosition()));
}

void Body::Enable() {
    simulation_ = &Simulation::Get();
    simulation_->Add(*this);
    pose_ = previousPose_ = shownPose_ = Owner().WorldPose();
    NoteReshaped();
    Owner().Walk(Include::ActiveOnly, [](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (Fixture* fixture = Fixture::Of(dynamic_cast<const Collider*>(component.get()))) fixture->NoteMoved();
        }
        return true;
    });
}

void Body::Disable() {
    while (!links_.empty()) links_.back()->Release();
    while (!fixtures_.empty()) fixtures_.back()->LeaveBody();
    wheels_.ReleaseAll();
    if (rigid_.isInWorld()) {
        simulation_->World().Dynamics().removeRigidBody(&rigid_);
        simulation_->WakeAround(WorldBounds());
    }
    // The pointer is cleared before Remove runs, so Of already returns null for this body there.
    std::exchange(simulation_, nullptr)->Remove(*this);
}

void Body::Attach(Fixture& fixture) {
    fixtures_.push_back(&fixture);
    NoteReshaped();
}

void Body::Detach(Fixture& fixture) {
    std::erase(fixtures_, &fixture);
    NoteReshaped();
}

/// A part that merely moves, such as a boot lid, leaves the mass and the contacts as they are.
void Body::MovePart(const Fixture& fixture) {
    // A pending rebuild places the children anyway, and until the first one shape_ is null.
    if (needsRebuild_) return;
    for (int i = 0; i < shape_->getNumChildShapes(); ++i) {
        if (shape_->getChildShape(i) == fixture.Shape()) shape_->updateChildTransform(i, ChildTransform(fixture));
    }
    localBounds_.Include(fixture.LocalBounds());
    RefreshBounds();
    Wake();
}

void Body::NoteMoved(const SceneObject& origin) {
    // While the simulation writes poses out, a dynamic body's object moves as a result and not as
    // a request. If another object's move dragged it along, it has to be placed again.
    if (simulation_->IsPlacingObjects() && IsDynamic()) {
        objectBehind_ |= &origin != &Owner();
    } else {
        objectMoved_ = true;
        simulation_->NoteChange();
    }
}

void Body::NoteReshaped() {
    needsRebuild_ = true;
    if (simulation_) simulation_->NoteChange();
}

void Body::Sync() {
    if (simulation_) simulation_->Sync();
}

void Body::FindFamily() {
    carrier_ = Nearest(Owner().Parent().Get());
    const Body* top = this;
    depth_ = 0;
    for (const Body* above = carrier_; above; above = Nearest(above->Owner().Parent().Get())) {
        top = above;
        ++depth_;
    }
    // The pair filter compares families when a pair forms, so a new family needs the body to leave
    // and rejoin the world.
    if (std::exchange(family_, top) != top) needsRebuild_ = true;
}

void Body::FollowObject() {
    if (!std::exchange(objectMoved_, false)) return;
    const Pose& object = Owner().WorldPose();
    if (SamePose(std::exchange(shownPose_, object), object)) return;

    // Between steps a carrier is drawn a little behind where it is, and so is everything below it.
    const bool carrierLags = carrier_ && !SamePose(carrier_->pose_, carrier_->shownPose_);
    // With the carrier at x = 10 but drawn at 9, an object set to 11 is 2 ahead of it and goes to
    // 12.
    Teleport(carrierLags ? carrier_->pose_ * (carrier_->shownPose_.Inverse() * object) : object);
}

void Body::Teleport(const Pose& pose) {
    const Pose before = pose_;
    // SetBulletPose overwrites this transform, so it is saved first. Putting it back lets two
    // kinematic moves of 0.5 m before one step count as 1 m of motion; after a jump both
    // transforms are equal and the velocity comes out as zero.
    const btTransform lastStep = rigid_.getInterpolationWorldTransform();
    SetBulletPose(pose);
    if (!IsDynamic()) {
        // Bullet takes a kinematic body's velocity from the difference between these two.
        const bool jumps = glm::distance(before.position, pose.position) > kLongestKinematicMove;
        rigid_.setInterpolationWorldTransform(jumps ? rigid_.getWorldTransform() : lastStep);
    }
    previousPose_ = pose;
    objectBehind_ = true;
    Wake();
    RefreshBounds();
    CarryFollowers(pose * before.Inverse());
}

void Body::CarryFollowers(const Pose& change) {
    if (std::exchange(carrying_, true)) return;
    for (const Link* link : links_) {
        Body* follower = link->FollowerOf(*this);
        if (!follower || follower->carrying_) continue;
        if (!follower->objectMoved_) follower->Teleport(change * follower->pose_);
        const Vec3 center = pose_.TransformPoint(link->ConnectedAnchor());
        follower->rigid_.setLinearVelocity(ToBullet(PointVelocity(center)));
        follower->rigid_.setAngularVelocity(rigid_.getAngularVelocity());
    }
    carrying_ = false;
}

void Body::SetBulletPose(const Pose& pose) {
    pose_ = {pose.position, glm::normalize(pose.rotation)};
    // An unrotated object at (5, 0, 0) with its centre of mass at (0, 1, 0) has its Bullet pose at
    // (5, 1, 0); EndStep takes the offset off again.
    rigid_.setCenterOfMassTransform(ToBullet(pose_ * Pose{CenterOfMass()}));
}

/// Bullet updates its tree before it moves the bodies, but queries come after.
void Body::RefreshBounds() {
    if (!rigid_.isInWorld()) return;
    const Bounds bounds = WorldBounds();
    const btBroadphaseProxy& proxy = *rigid_.getBroadphaseHandle();
    const Bounds known{FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
    // A stored box that is too large still finds the body, so the tree is touched only when the
    // body sticks out.
    if (!known.Contains(bounds.min) || !known.Contains(bounds.max)) simulation_->World().PlaceBody(rigid_, bounds);
}

void Body::RebuildIfNeeded() {
    if (!std::exchange(needsRebuild_, false)) return;
    // Group and mask are fixed on entry and the old shape is freed below, so the body leaves the
    // world first.
    if (rigid_.isInWorld()) simulation_->World().Dynamics().removeRigidBody(&rigid_);
    // The centre of mass comes first: the child transforms and the Bullet pose are both relative
    // to it.
    ComputeMassProperties();
    BuildShape();

    rigid_.setMassProps(IsDynamic() ? source_.mass_ : 0, ToBullet(IsDynamic() ? source_.inertiaTensor_ : Vec3()));
    // A mass of 0 makes setMassProps raise Bullet's static flag, so the flags are replaced after
    // it. The callback flag is what gets FinishContact called for this body.
    rigid_.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                             (IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
    SetBulletPose(pose_);
    rigid_.setInterpolationWorldTransform(rigid_.getWorldTransform());
    simulation_->World().AddBody(rigid_);
    Wake();
    for (Link* link : links_) link->NoteRetuned();
}

/// The mass is spread over the solid colliders by the volume of their bounds.
void Body::ComputeMassProperties() {
    auto solids = fixtures_ | std::views::filter([](const Fixture* fixture) { return !fixture->IsTrigger(); });
    float volume = 0;
    Vec3 moment;
    for (const Fixture* solid : solids) {
        volume += Volume(solid->LocalBounds());
        moment += solid->LocalBounds().Center() * Volume(solid->LocalBounds());
    }
    // Volumes of 1 at x = 0 and 3 at x = 4 balance at 12 / 4 = 3.
    if (source_.automaticCenterOfMass_) source_.centerOfMass_ = volume > 0 ? moment / volume : Vec3();
    if (!source_.automaticInertiaTensor_) return;

    constexpr float kShapelessInertia = 0.1f;  // That of a ball one metre across.
    Vec3 perKilogram(volume > 0 ? 0 : kShapelessInertia);
    for (const Fixture* solid : solids) {
        perKilogram += InertiaOf(*solid, CenterOfMass()) * (Volume(solid->LocalBounds()) / volume);
    }
    source_.inertiaTensor_ = perKilogram * source_.mass_;
}

void Body::BuildShape() {
    shape_ = std::make_unique<btCompoundShape>(false);
    localBounds_ = {CenterOfMass(), CenterOfMass()};
    for (const Fixture* fixture : fixtures_) {
        if (fixture->IsTrigger()) continue;
        shape_->addChildShape(ChildTransform(*fixture), fixture->Shape());
        localBounds_.Include(fixture->LocalBounds());
    }
    rigid_.setCollisionShape(shape_.get());
}

btTransform Body::ChildTransform(const Fixture& fixture) const {
    return ToBullet(Pose{-CenterOfMass()} * fixture.LocalPose());
}

bool Body::WakeFor(Vec3 linearChange, Vec3 angularChange) {
    // Only a sleeping body is held to the threshold: a change of 0.001 leaves it asleep, and false
    // tells the caller to drop the change.
    if (!IsAwake() && std::max(glm::length(linearChange), glm::length(angularChange)) > kWakingChange) Wake();
    return IsAwake();
}

void Body::SetVelocities(Vec3 linear, Vec3 angular) {
    const Vec3 linearChange = linear - FromBullet(rigid_.getLinearVelocity());
    const Vec3 angularChange = angular - FromBullet(rigid_.getAngularVelocity());
    // A NaN or infinity in either vector survives the sum. WakeFor comes last because it may wake
    // the body.
    if (!IsDynamic() || !IsFinite(linear + angular) || !WakeFor(linearChange, angularChange)) return;
    rigid_.setLinearVelocity(ToBullet(linear));
    rigid_.setAngularVelocity(ToBullet(angular));

    carrying_ = true;
    for (const Link* link : links_) {
        Body* follower = link->FollowerOf(*this);
        if (!follower || follower->carrying_) continue;
        const btRigidBody& other = follower->rigid_;
        const Vec3 arm = FromBullet(other.getCenterOfMassPosition() - rigid_.getCenterOfMassPosition());
        // The follower is swung about this body's centre as if rigidly joined, yet keeps its own
        // relative motion, since only the change is added.
        follower->SetVelocities(FromBullet(other.getLinearVelocity()) + linearChange + glm::cross(angularChange, arm),
                                FromBullet(other.getAngularVelocity()) + angularChange);
    }
    carrying_ = false;
}

void Body::StopAtObject() {
    // Teleport passes these speeds on to the followers, so they are cleared first.
    rigid_.setLinearVelocity({0, 0, 0});
    rigid_.setAngularVelocity({0, 0, 0});
    if (simulation_) Teleport(shownPose_);
}

void Body::Push(Vec3 force, Vec3 torque, bool atOnce) {
    if (!simulation_ || !IsDynamic() || !IsFinite(force + torque)) return;
    if (!IsAwake()) {
        // An impulse already contains its time. A force of 10 N on 1000 kg over 0.02 s changes the
        // speed by 0.0002 m/s and is ignored, while an impulse of 10 changes it by 0.01 and wakes
        // the body.
        const float seconds = atOnce ? 1 : Time::FixedDelta();
        const Vec3 angular = FromBullet(rigid_.getInvInertiaTensorWorld() * ToBullet(torque));
        if (!WakeFor(force * rigid_.getInvMass() * seconds, angular * seconds)) return;
    }
    if (atOnce) {
        rigid_.applyCentralImpulse(ToBullet(force));
        rigid_.applyTorqueImpulse(ToBullet(torque));
    } else {
        rigid_.applyCentralForce(ToBullet(force));
        rigid_.applyTorque(ToBullet(torque));
    }
}

void Body::BeginStep(Vec3 gravity, float seconds) {
    if (IsDynamic() && !IsAwake() && wheels_.WantToMove()) Wake();
    previousPose_ = pose_;
    velocityBeforeStep_ = FromBullet(rigid_.getLinearVelocity());
    if (!HasMoved()) return wheels_.Rest();

    // Dividing does not reverse the motion however strong the drag: 100 over 0.02 s leaves a
    // third, where multiplying by 1 - 2 would turn it round.
    rigid_.setLinearVelocity(rigid_.getLinearVelocity() / (1 + source_.drag_ * seconds));
    rigid_.setAngularVelocity(rigid_.getAngularVelocity() / (1 + source_.angularDrag_ * seconds));
    LimitSpin();
    if (source_.useGravity_) rigid_.applyCentralForce(ToBullet(gravity * source_.mass_));
    wheels_.Step(glm::length(gravity), seconds);
}

void Body::LimitSpin() {
    const float limit = source_.maxAngularVelocity_;
    const btVector3& spin = rigid_.getAngularVelocity();
    if (spin.length2() > limit * limit) rigid_.setAngularVelocity(spin * (limit / spin.length()));
}

void Body::EndStep() {
    if (!HasMoved()) return;
    LimitSpin();
    pose_ = FromBullet(rigid_.getWorldTransform()) * Pose{-CenterOfMass()};
    objectBehind_ = true;
    RefreshBounds();
}

// Unlike Teleport, this leaves previousPose_, the velocities and the followers alone, so the
// object still glides to the corrected pose.
void Body::Nudge(const Pose& pose) {
    SetBulletPose(pose);
    objectBehind_ = true;
    RefreshBounds();
}

void Body::PlaceObject(float fraction) {
    if (!objectBehind_ || !IsDynamic()) return;
    Owner().SetWorldPose(fraction < 1 ? Between(previousPose_, pose_, fraction) : pose_);
    // Read back because going through the parent's transform may round it; FollowObject compares
    // with this.
    shownPose_ = Owner().WorldPose();
    // While the two poses differ, the next frame needs another blend; once they are equal the
    // object is left alone.
    objectBehind_ = previousPose_.position != pose_.position || previousPose_.rotation != pose_.rotation;
}

}  // namespace Physics::detail
