/*
 * Advances a copy of the body's motion through short sub-steps, solving each grounded wheel's
 * contact in turn against that same copy, so that the wheels feel one another. The rigid body is
 * only read until the sub-steps are done, and then the tyres' summed effect is applied to it. The
 * list holds borrowed pointers, which Wheel::Refresh adds and Wheel::LeaveBody takes out.
 */
#include "engine/physics/detail/wheel_set.h"

#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/wheel.h"

namespace Physics::detail {

namespace {

Vec2 Plan(Vec3 position) { return {position.x, position.z}; }

/// The most even shares of a body's weight that balance about its centre of mass.
class WeightDistribution {
public:
    WeightDistribution(std::span<Wheel* const> wheels, Vec3 centerOfMass) : even_(1.0f / std::ssize(wheels)) {
        for (const Wheel* wheel : wheels) middle_ += Plan(wheel->MountPosition()) * even_;
        glm::mat2 spread(0.001f);  // Keeps a single axle solvable.
        for (const Wheel* wheel : wheels) {
            const Vec2 offset = Plan(wheel->MountPosition()) - middle_;
            spread += glm::outerProduct(offset, offset);
        }
        // Offsets from the middle sum to zero, so the shares sum to 1 whatever the slope, which is
        // chosen to put the balance point at the centre of mass. With two wheels 1.5 m ahead of
        // the middle, two 1.5 m behind, and the centre of mass 0.3 m ahead, the slope is 0.3 / 9
        // and the shares are 0.3 in front and 0.2 behind.
        slope_ = glm::inverse(spread) * (Plan(centerOfMass) - middle_);
    }

    float ShareOf(const Wheel& wheel) const {
        // The floor, 0.025 for four wheels, keeps every share above zero, because Wheel::Prepare
        // divides by the mass that comes of it. Once a share is clamped, the sum need not be 1.
        return std::clamp(even_ + glm::dot(slope_, Plan(wheel.MountPosition()) - middle_), even_ / 10, 1.0f);
    }

private:
    float even_;
    Vec2 middle_;
    Vec2 slope_;
};

}  // namespace

void WheelSet::Add(Wheel& wheel) {
    wheels_.push_back(&wheel);
    body_.Wake();
}

void WheelSet::Remove(Wheel& wheel) {
    std::erase(wheels_, &wheel);
    body_.Wake();
}

// LeaveBody takes the wheel out of this list through Remove, which is what ends the loop and why
// it cannot iterate over the list.
void WheelSet::ReleaseAll() {
    while (!wheels_.empty()) wheels_.back()->LeaveBody();
}

bool WheelSet::WantToMove() const { return std::ranges::any_of(wheels_, &Wheel::WantsToMove); }

void WheelSet::Rest() {
    for (Wheel* wheel : wheels_) wheel->Rest();
}

void WheelSet::Step(float gravity, float seconds) {
    if (wheels_.empty()) return;
    btRigidBody& rigid = body_.Rigid();
    const bool slow = rigid.getLinearVelocity().length() < substeps.speedThreshold;
    // At least one, since the step is divided by it.
    const int count = std::max(slow ? substeps.below : substeps.above, 1);

    FindGround();
    ChassisMotion chassis = StartMotion(seconds / static_cast<float>(count));
    PrepareContacts(chassis, gravity, seconds);
    // Taken before the warm start, so its gains hold the outside forces alone. Those are already
    // on the rigid body, and subtracting them below keeps them from being applied twice.
    const ChassisMotion unaided = chassis;
    for (const TyreContact* contact : contacts_) contact->WarmStart(chassis);

    // Gains are summed apart from the velocities, beside which they would be lost to rounding.
    Vec3 linearChange;
    Vec3 angularChange;
    for (int i = 0; i < count; ++i) {
        chassis.BeginSubstep();
        for (TyreContact* contact : contacts_) contact->Solve(chassis);
        linearChange += chassis.linearGain - unaided.linearGain;
        angularChange += chassis.angularGain - unaided.angularGain;
    }
    // The change is spread over the whole step: 0.1 m/s on 1000 kg in 0.02 s is a force of 5000 N.
    rigid.applyCentralForce(ToBullet(linearChange * (body_.Source().Mass() / seconds)));
    rigid.applyTorque(ToBullet(body_.Momentum(angularChange) / seconds));

    for (Wheel* wheel : wheels_) wheel->Finish(seconds);
    if (std::ranges::any_of(wheels_, &Wheel::IsTurning)) body_.Wake();
}

/// One search of the broad phase serves all the rays.
void WheelSet::FindGround() {
    Bounds reach;
    for (Wheel* wheel : wheels_) reach.Include(wheel->Aim(body_.CurrentPose()));
    nearby_.clear();
    Simulation::Get().World().ForEachSolid(reach, body_.Family(), [this](const Fixture& fixture) {
        if (!fixture.IsCharacter()) nearby_.push_back(&fixture);
    });
    for (Wheel* wheel : wheels_) wheel->FindGround(nearby_);
}

ChassisMotion WheelSet::StartMotion(float substep) const {
    const btRigidBody& rigid = body_.Rigid();
    const btMatrix3x3& inverseInertia = rigid.getInvInertiaTensorWorld();
    // Bullet's rows become glm's columns here, which changes nothing because an inverse inertia
    // tensor is symmetric.
    return {
        .center = FromBullet(rigid.getCenterOfMassPosition()),
        .inverseMass = rigid.getInvMass(),
        .inverseInertia = {FromBullet(inverseInertia[0]), FromBullet(inverseInertia[1]), FromBullet(inverseInertia[2])},
        .substep = substep,
        .linear = FromBullet(rigid.getLinearVelocity()),
        .angular = FromBullet(rigid.getAngularVelocity()),
        .linearGain = FromBullet(rigid.getTotalForce()) * (rigid.getInvMass() * substep),
        .angularGain = FromBullet(inverseInertia * rigid.getTotalTorque()) * substep,
    };
}

void WheelSet::PrepareContacts(const ChassisMotion& chassis, float gravity, float seconds) {
    const WeightDistribution weight(wheels_, body_.CenterOfMass());
    contacts_.clear();
    for (Wheel* wheel : wheels_) {
        const float sprungMass = body_.Source().Mass() * weight.ShareOf(*wheel);
        if (TyreContact* contact = wheel->Prepare(chassis, sprungMass, gravity, seconds)) contacts_.push_back(contact);
    }
}

}  // namespace Physics::detail
