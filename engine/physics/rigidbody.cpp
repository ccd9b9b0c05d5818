/*
 * Keeps the settings of a physics body in plain fields and passes velocities, pushes and sleep
 * requests to the `Body` it owns, which wraps Bullet's rigid body. Setters that alter the mass,
 * its distribution or the kinematic state store the value first and then call `NoteReshaped`.
 * Pushes, velocity changes and reads of the mass distribution go through `Sync` first, while plain
 * velocity reads go straight to Bullet.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/detail/body.h"

using Physics::detail::FromBullet;

namespace {

// The four modes are two independent choices: Impulse and VelocityChange act at once, Acceleration
// and VelocityChange disregard the mass.
bool ActsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

}  // namespace

// `body_` is declared before the settings, so they are not yet initialised while the `Body` is
// built, and its constructor must not read them.
Rigidbody::Rigidbody() : body_(std::make_unique<Physics::detail::Body>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float kilograms) {
    // Written as a negation so that NaN is rejected along with zero and negative masses.
    if (!(kilograms > 0)) throw std::invalid_argument("a body's mass must be above zero");
    if (std::exchange(mass_, kilograms) != kilograms) body_->NoteReshaped();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    // A sleeping body has to wake, or it would not respond to the change.
    if (std::exchange(useGravity_, useGravity) != useGravity) body_->Wake();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    // Both calls run while `isKinematic_` still has its old value; `NoteReshaped` comes after the
    // switch and so finds the new one.
    body_->Sync();
    body_->StopAtObject();
    isKinematic_ = isKinematic;
    body_->NoteReshaped();
}

Vec3 Rigidbody::CenterOfMass() const {
    body_->Sync();
    return centerOfMass_;
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    constexpr float kRounding = 0.002f;  // Callers often work it out from world positions, every step.
    // The exchange runs first, so the first manual value is always stored, however close it is to
    // the automatic one. After that, a value 0.001 m from the stored one is dropped and one 0.003
    // m away is taken.
    if (!std::exchange(automaticCenterOfMass_, false) && glm::distance(local, centerOfMass_) < kRounding) return;
    centerOfMass_ = local;
    body_->NoteReshaped();
}

Vec3 Rigidbody::WorldCenterOfMass() const { return Owner().WorldPose().TransformPoint(CenterOfMass()); }

Vec3 Rigidbody::InertiaTensor() const {
    body_->Sync();
    return inertiaTensor_;
}

void Rigidbody::SetInertiaTensor(Vec3 inertia) {
    automaticInertiaTensor_ = false;
    inertiaTensor_ = inertia;
    body_->NoteReshaped();
}

Vec3 Rigidbody::Velocity() const { return FromBullet(body_->Rigid().getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) {
    body_->Sync();
    // `SetVelocities` takes both parts, so the current angular velocity is handed back unchanged.
    body_->SetVelocities(velocity, AngularVelocity());
}

Vec3 Rigidbody::AngularVelocity() const { return FromBullet(body_->Rigid().getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    body_->Sync();
    body_->SetVelocities(Velocity(), velocity);
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // The spin adds ω × r, with r measured from the centre of mass: turning at (0, 2, 0) rad/s, a
    // point 1 m along +x gains (0, 0, -2) m/s.
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    body_->Sync();
    // Multiplying by the mass turns an acceleration into the force that causes it: 3 m/s² on 2 kg
    // becomes 6 N.
    body_->Push(IgnoresMass(mode) ? force * mass_ : force, {}, ActsAtOnce(mode));
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Owner().TransformDirection(force), mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Scaled before the cross product below, so that the torque includes the mass too.
    // `WorldCenterOfMass` syncs the body before the push happens.
    if (IgnoresMass(mode)) force *= mass_;
    body_->Push(force, glm::cross(worldPoint - WorldCenterOfMass(), force), ActsAtOnce(mode));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    body_->Sync();
    // Resistance to turning depends on the axis, so `Momentum` does the conversion here instead of
    // a plain factor of mass.
    body_->Push({}, IgnoresMass(mode) ? body_->Momentum(torque) : torque, ActsAtOnce(mode));
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Owner().TransformDirection(torque), mode); }

bool Rigidbody::IsSleeping() const { return !body_->IsAwake(); }

void Rigidbody::WakeUp() { body_->Wake(); }

void Rigidbody::OnEnable() {
    WatchPlacement();
    body_->Enable();
}

void Rigidbody::OnDisable() { body_->Disable(); }

void Rigidbody::OnPlacementChanged(SceneObject& origin) { body_->NoteMoved(origin); }

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
        .Field("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
        .Field("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
        .Field("centerOfMass", &Rigidbody::CenterOfMass, &Rigidbody::SetCenterOfMass)
        .Field("inertiaTensor", &Rigidbody::InertiaTensor, &Rigidbody::SetInertiaTensor)
        // After the two above, whose setters clear them.
        .Field("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass_)
        .Field("automaticInertiaTensor", &Rigidbody::automaticInertiaTensor_)
        .Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity)
        .Property("angularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity)
        .Property("IsSleeping", &Rigidbody::IsSleeping);
}
