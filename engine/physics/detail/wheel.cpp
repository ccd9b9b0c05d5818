/*
 * Runs one wheel through a physics step: a ray finds the ground, a tyre contact works out the
 * forces, and the results go back to the collider. The calls build on one another: Aim sets the
 * world mount that FindGround casts from, FindGround sets the ground and distance that Prepare
 * reads, and Finish reads the solved contact. Refresh ties the wheel to its nearest body and
 * records the mount that Aim starts from.
 */
#include "engine/physics/detail/wheel.h"

#include "engine/physics/detail/narrow_phase.h"
#include "engine/physics/detail/simulation.h"

namespace Physics::detail {

namespace {

constexpr float kSteepestGround = 0.3f;  // Cosine; anything steeper is a wall.
constexpr float kDroopSpeed = 2;         // m/s at which a wheel that has left the ground drops.
constexpr float kTurningSpeed = 0.1f;    // m/s at the tread.

}  // namespace

Wheel::Wheel(WheelCollider& source)
    : source_(source),
      simulation_(Simulation::Get()),
      extension_(source.suspensionDistance * (1 - source.suspensionSpring.targetPosition)),
      extensionBefore_(extension_) {
    simulation_.Add(*this);
}

Wheel::~Wheel() {
    LeaveBody();
    simulation_.Remove(*this);
}

void Wheel::NoteMoved() {
    if (simulation_.IsPlacingObjects()) return;
    stale_ = true;
    simulation_.NoteChange();
}

void Wheel::LeaveBody() {
    if (body_) std::exchange(body_, nullptr)->Wheels().Remove(*this);
    source_.hit_ = {};
    source_.grounded_ = false;
}

void Wheel::Refresh() {
    if (!std::exchange(stale_, false)) return;
    Body* body = Body::Nearest(&source_.Owner());
    if (body != body_) {
        LeaveBody();
        body_ = body;
        if (body_) body_->Wheels().Add(*this);
    }
    if (!body_) return;
    const Pose mount = PoseWithin(source_.Owner(), body_->Owner());
    // The new mount is stored either way, but the body is woken only if the wheel has shifted on
    // it.
    if (!SamePose(std::exchange(mount_, mount), mount)) body_->Wake();
}

// Compares with what Prepare or Rest last saw. Under a brake of 100, a motor of 50 wakes nothing,
// but easing the brake to 80 does, since the vehicle may now roll.
bool Wheel::WantsToMove() const {
    return std::abs(source_.motorTorque) > source_.brakeTorque || source_.brakeTorque < lastBrakeTorque_ ||
           CurrentStance() != lastStance_;
}

bool Wheel::IsTurning() const { return std::abs(source_.spin_) * source_.radius > kTurningSpeed; }

Bounds Wheel::Aim(const Pose& bodyPose) {
    worldMount_ = bodyPose * mount_;
    up_ = worldMount_.rotation * kUp;
    return Swept({worldMount_.position, worldMount_.position}, -up_ * Reach());
}

void Wheel::FindGround(std::span<const Fixture* const> candidates) {
    const Ray ray{worldMount_.position, -up_};
    const Fixture* ground = nullptr;
    Impact nearest{.distance = Reach()};
    for (const Fixture* candidate : candidates) {
        const std::optional<Impact> impact = CastRay(*candidate, ray, nearest.distance);
        // A face that is too steep is skipped before it can shorten the ray, so a wall does not
        // hide the ground behind it.
        if (!impact || glm::dot(impact->normal, up_) < kSteepestGround) continue;
        nearest = *impact;
        ground = candidate;
    }
    source_.grounded_ = ground != nullptr;
    source_.hit_ = ground ? WheelHit{ground->Source(), nearest.point, nearest.normal} : WheelHit();
    groundBody_ = ground ? ground->AttachedBody() : nullptr;
    groundDistance_ = nearest.distance;
}

TyreContact* Wheel::Prepare(const ChassisMotion& chassis, float sprungMass, float gravity, float seconds) {
    lastStance_ = CurrentStance();
    lastBrakeTorque_ = source_.brakeTorque;
    if (!source_.grounded_) {
        SpinInTheAir(seconds);
        return nullptr;
    }

    WheelHit& hit = source_.hit_;
    const float steer = source_.steerAngle * kDegToRad;
    const Vec3 heading = worldMount_.rotation * Vec3(std::sin(steer), 0, std::cos(steer));
    // The heading is at right angles to the wheel's up, and FindGround admits no normal with less
    // than 0.3 along up, so this product cannot vanish. On level ground, with no steering and an
    // unturned mount, it gives +x, and the next line gives +z.
    hit.sidewaysDir = glm::normalize(glm::cross(hit.normal, heading));
    hit.forwardDir = glm::cross(hit.sidewaysDir, hit.normal);

    // A light thing that is run over neither carries the vehicle along nor takes its whole weight.
    groundShare_ = groundBody_ && groundBody_->IsDynamic() ? Clamp01(groundBody_->Source().Mass() / sprungMass) : 1;
    contact_.Prepare(chassis,
                     {.wheel = source_,
                      .spin = source_.spin_,
                      .extension = groundDistance_ - source_.radius,
                      .staticLoad = sprungMass * gravity,
                      .point = hit.point + up_ * source_.forceAppPointDistance,
                      .groundVelocity = groundBody_ ? groundBody_->PointVelocity(hit.point) * groundShare_ : Vec3()},
                     seconds);
    return &contact_;
}

void Wheel::SpinInTheAir(float seconds) {
    // Drops the impulses carried over from the last contact, so that a landing does not start with
    // them.
    contact_ = {};
    source_.spin_ = Hub(source_, seconds).Advance(source_.spin_, 0);
    extensionBefore_ = extension_;
    extension_ = MoveTowards(extension_, source_.suspensionDistance, kDroopSpeed * seconds);
}

void Wheel::Finish(float seconds) {
    if (!source_.grounded_) return;
    source_.spin_ = contact_.Spin();
    contact_.Report(source_.hit_);

    const float extension = groundDistance_ - source_.radius;
    // std::clamp needs its bounds in order, which a negative suspension distance would break.
    const float travel = std::max(source_.suspensionDistance, 0.0f);
    extensionBefore_ = std::clamp(extension, 0.0f, travel);
    // The end of the step is predicted: 0.2 m with a lift speed of 0.5 m/s over 0.02 s becomes
    // 0.21 m. Extension blends between the two.
    extension_ = std::clamp(extension + contact_.LiftSpeed() * seconds, 0.0f, travel);

    if (!groundBody_) return;
    // Scaled by the same share as the ground's velocity in Prepare: a 100 kg crate under 400 kg of
    // sprung mass takes a quarter of the force.
    const Vec3 reaction = -contact_.Force() * groundShare_;
    const Vec3 arm = source_.hit_.point - FromBullet(groundBody_->Rigid().getCenterOfMassPosition());
    groundBody_->Push(reaction, glm::cross(arm, reaction), false);
}

void Wheel::Rest() {
    lastBrakeTorque_ = source_.brakeTorque;
    extensionBefore_ = extension_;
    source_.spin_ = source_.hit_.forwardSlip = source_.hit_.sidewaysSlip = 0;
}

}  // namespace Physics::detail
