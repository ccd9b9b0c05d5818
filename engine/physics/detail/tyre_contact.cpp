/*
 * Solves one wheel's contact with the ground as impulses along three axes, acting on the chassis
 * and on the wheel's spin. `Prepare` fixes the axes, curves and spring terms for a substep, and
 * `WarmStart` brings in the impulses kept from the one before. `Solve` takes the suspension first,
 * because its impulse is the load that limits friction. `Force` and `Report` turn the stored
 * impulses and speeds into results, so they are meaningful only after that.
 */
#include "engine/physics/detail/tyre_contact.h"

namespace Physics::detail {

namespace {

constexpr float kTiny = 1e-6f;
/// Slip is a ratio to speed. Forces divide by no less than the first, reports by no less than the second, in m/s.
constexpr float kStandstillSpeed = 0.002f;
constexpr float kLowestReportedSpeed = 2;
/// Beyond 1, so that a slide of more than 45 degrees can be told from one of just that.
constexpr float kWidestReportedSlide = 2;
/// A bottomed-out suspension pushes back this share of its overshoot each step, no faster than this many m/s.
constexpr float kBumpStopRecovery = 0.2f;
constexpr float kBumpStopSpeed = 0.5f;
/// A hard landing does not make a tyre grip without bound.
constexpr float kHighestGripLoad = 4;

}  // namespace

Hub::Hub(const WheelCollider& wheel, float seconds) {
    // A solid disc, with a floor that keeps the division below finite. Mass 20 and radius 0.5 give
    // 2.5.
    const float inertia = std::max(wheel.mass * wheel.radius * wheel.radius / 2, 0.001f);
    // Damping goes into the divisor, so however strong it is, it can only shrink the spin and
    // never reverse it.
    inverseInertia_ = 1 / (inertia + std::max(wheel.wheelDampingRate, 0.0f) * seconds);
    kept_ = inertia * inverseInertia_;
    motorGain_ = wheel.motorTorque * seconds * inverseInertia_;
    // The most spin that brake and rolling friction can take away in one substep.
    brakeLoss_ = (std::max(wheel.brakeTorque, 0.0f) + wheel.rollingFriction) * seconds * inverseInertia_;
}

// Saturation is slip in units of the extremum slip: with an extremum at 0.4 and an asymptote at
// 0.8, the asymptote lies at 2. An asymptote at or before the extremum leaves nothing to ease
// over, hence the 0. Initialisers read earlier members, so the order of declaration matters.
TyreContact::Curve::Curve(const WheelFrictionCurve& curve)
    : extremumSlip(curve.extremumSlip),
      inverseExtremumSlip(1 / std::max(curve.extremumSlip, kTiny)),
      peak(curve.stiffness * curve.extremumValue),
      asymptote(curve.stiffness * curve.asymptoteValue),
      asymptoteSaturation(curve.asymptoteSlip * inverseExtremumSlip),
      inverseEase(asymptoteSaturation > 1 ? 1 / (asymptoteSaturation - 1) : 0) {}

// A parabola rises to the peak and arrives there level, then a smooth step leads to the asymptote.
// With peak 1, asymptote 0.5 and asymptote saturation 2, both 0.5 and 1.5 give 0.75. Saturation
// must not be negative.
inline float TyreContact::Curve::At(float saturation) const {
    if (saturation < 1) return peak * saturation * (2 - saturation);
    if (saturation >= asymptoteSaturation) return asymptote;
    const float ease = (saturation - 1) * inverseEase;
    return peak + (asymptote - peak) * (ease * ease * (3 - 2 * ease));
}

inline void TyreContact::Axis::Aim(const ChassisMotion& chassis, Vec3 along, const Situation& situation) {
    direction = along;
    lever = glm::cross(situation.point - chassis.center, along);
    push = along * chassis.inverseMass;
    turn = chassis.inverseInertia * lever;
    // The change of speed along the axis for a unit impulse, from both the push and the turn it
    // gives the chassis.
    mobility = chassis.inverseMass + glm::dot(lever, turn);
    groundSpeed = glm::dot(situation.groundVelocity, along);
}

inline float TyreContact::Axis::Speed(const ChassisMotion& chassis) const {
    return glm::dot(direction, chassis.linear) + glm::dot(lever, chassis.angular) - groundSpeed;
}

inline void TyreContact::Axis::Apply(ChassisMotion& chassis, float newImpulse) {
    // `newImpulse` is the new total, not an addition: going from 100 to 80 applies -20.
    const float change = newImpulse - std::exchange(impulse, newImpulse);
    const Vec3 linear = push * change;
    const Vec3 angular = turn * change;
    chassis.linear += linear;
    chassis.linearGain += linear;
    chassis.angular += angular;
    chassis.angularGain += angular;
}

void TyreContact::Prepare(const ChassisMotion& chassis, const Situation& situation, float stepSeconds) {
    // An impulse is force times time, so 30 from a substep of 0.01 s becomes 15 for one of 0.005
    // s. This must be read before `substep_` is overwritten; without an earlier substep nothing is
    // carried over.
    const float rescale = substep_ > 0 ? chassis.substep / substep_ : 0;
    for (Axis* axis : {&normal_, &forward_, &sideways_}) axis->impulse *= rescale;
    substep_ = chassis.substep;
    wheel_ = &situation.wheel;
    hub_ = Hub(*wheel_, substep_);
    forwardCurve_ = Curve(wheel_->forwardFriction);
    sidewaysCurve_ = Curve(wheel_->sidewaysFriction);
    radius_ = wheel_->radius;
    spinPerImpulse_ = radius_ * hub_.InverseInertia();
    spin_ = situation.spin;

    const WheelHit& hit = wheel_->GroundHit();
    normal_.Aim(chassis, hit.normal, situation);
    forward_.Aim(chassis, hit.forwardDir, situation);
    sideways_.Aim(chassis, hit.sidewaysDir, situation);
    forwardSpeed_ = forward_.Speed(chassis);
    sidewaysSpeed_ = sideways_.Speed(chassis);
    PrepareSuspension(situation, stepSeconds);
}

void TyreContact::PrepareSuspension(const Situation& situation, float stepSeconds) {
    const JointSpring& spring = wheel_->suspensionSpring;
    const float restExtension = wheel_->suspensionDistance * (1 - spring.targetPosition);
    // Zero at rest, where the spring bears just the static load. With distance 0.3 and target 0.5
    // the rest lies at 0.15, so an extension of 0.1 is a compression of 0.05. A negative extension
    // counts as 0 here and is left to the bump stop.
    const float compression = restExtension - std::max(situation.extension, 0.0f);
    springImpulse_ = (situation.staticLoad + spring.spring * compression) * substep_;
    // The spring is taken where the step will leave it, which acts as more damping.
    damping_ = (spring.damper + spring.spring * stepSeconds) * substep_;
    // An extension of 0.1 m and a step of 0.02 s allow closing at up to 5 m/s, which just reaches
    // the stop. At -0.01 m the full correction would be 0.5 m/s, and a fifth of it, 0.1 m/s, is
    // demanded as lift.
    const float speedToBumpStop = -situation.extension / stepSeconds;
    lowestLiftSpeed_ =
        speedToBumpStop < 0 ? speedToBumpStop : std::min(speedToBumpStop * kBumpStopRecovery, kBumpStopSpeed);
    highestLoadImpulse_ = situation.staticLoad * kHighestGripLoad * substep_;
    // The damper acts on the speed after the impulse, which itself depends on the impulse; solving
    // for it gives this factor and keeps stiff damping from overshooting.
    inverseSprungMobility_ = 1 / (1 + damping_ * normal_.mobility);
    inverseNormalMobility_ = 1 / normal_.mobility;
}

void TyreContact::WarmStart(ChassisMotion& chassis) const {
    for (const Axis* axis : {&normal_, &forward_, &sideways_}) {
        // Raises the gains alone; `linear` and `angular` stay as they are here.
        chassis.linearGain += axis->push * axis->impulse;
        chassis.angularGain += axis->turn * axis->impulse;
    }
}

inline void TyreContact::SolveSuspension(ChassisMotion& chassis) {
    const float speed = normal_.FreeSpeed(chassis);
    const float sprung = (springImpulse_ - damping_ * speed) * inverseSprungMobility_;
    const float bumpStop = (lowestLiftSpeed_ - speed) * inverseNormalMobility_;
    // The stop takes over only where it asks for more than the spring, and the ground never pulls.
    normal_.Apply(chassis, std::max({sprung, bumpStop, 0.0f}));
    liftSpeed_ = speed + normal_.impulse * normal_.mobility;
}

/// `saturation` is the combined slip, with 1 at the extremum.
inline TyreContact::Grip TyreContact::GripAt(const Curve& curve, float saturation, float referenceSpeed,
                                             float loadImpulse) {
    const float slip = saturation * curve.extremumSlip;
    // The floor keeps an unloaded tyre from dividing by zero, here and where impulses are divided
    // by the limit.
    const float impulse = std::max(curve.At(saturation) * loadImpulse, kTiny * kTiny);
    const float peak = std::max(curve.peak * loadImpulse, impulse);
    // Compliance is the slip speed that each unit of impulse costs. At saturation 0.5, extremum
    // slip 0.4, reference 10 m/s and an impulse of 30, that is 2 / 30. Before the extremum the
    // impulse may grow up to the peak; beyond it the curve's own value is the limit.
    return {slip * referenceSpeed / impulse, saturation < 1 ? peak : impulse};
}

/// Assumes that the brake holds the wheel, and otherwise that it slips at its full torque.
inline float TyreContact::DriveImpulse(float freeSpeed, Grip grip) const {
    const float radius = radius_;
    const float spinPerImpulse = spinPerImpulse_;
    const float driven = hub_.Driven(spin_);
    const float locked = std::clamp(-freeSpeed / (forward_.mobility + grip.compliance), -grip.limit, grip.limit);
    // The spin that would remain if the ground gave the locked impulse and the brake did nothing.
    // If the brake can absorb all of it, the wheel does stand still.
    const float unbraked = driven - locked * spinPerImpulse;
    if (std::abs(unbraked) <= hub_.BrakeLoss()) return locked;

    // The brake opposes the remaining spin: 10 rad/s with a loss of 4 leaves 6. The divisor below
    // gains the wheel's own response, since the impulse now changes its spin too.
    const float treadSpeed = (driven - std::copysign(hub_.BrakeLoss(), unbraked)) * radius;
    const float rolling = (treadSpeed - freeSpeed) / (forward_.mobility + grip.compliance + radius * spinPerImpulse);
    return std::clamp(rolling, -grip.limit, grip.limit);
}

inline void TyreContact::SolveFriction(ChassisMotion& chassis) {
    const float treadSpeed = spin_ * radius_;
    const float reference = std::max({std::abs(forwardSpeed_), std::abs(treadSpeed), kStandstillSpeed});
    // Each direction is scaled by its own extremum before they are combined. Tread at 21 m/s,
    // ground at 20 and 3 m/s sideways, with extrema 0.4 and 0.2, give (2.5, 15), a saturation of
    // about 0.72.
    const Vec2 sliding{(treadSpeed - forwardSpeed_) * forwardCurve_.inverseExtremumSlip,
                       sidewaysSpeed_ * sidewaysCurve_.inverseExtremumSlip};
    // At zero slip the compliance would come out as 0, a rigid grip; the floor keeps the initial
    // slope of the curve instead.
    const float saturation = std::max(glm::length(sliding) / reference, 0.001f);
    const float load = std::min(normal_.impulse, highestLoadImpulse_);
    const Grip along = GripAt(forwardCurve_, saturation, reference, load);
    const Grip across = GripAt(sidewaysCurve_, saturation, reference, load);

    const Vec2 freeSpeed{forward_.FreeSpeed(chassis), sideways_.FreeSpeed(chassis)};
    Vec2 impulse{DriveImpulse(freeSpeed.x, along),
                 std::clamp(-freeSpeed.y / (sideways_.mobility + across.compliance), -across.limit, across.limit)};
    // Both directions share one friction ellipse. Shares of 0.9 and 0.8 sum to 1.45 in squares, so
    // both are divided by about 1.2, which keeps the direction of the impulse.
    const Vec2 share = impulse / Vec2(along.limit, across.limit);
    if (const float ellipse = glm::dot(share, share); ellipse > 1) impulse /= std::sqrt(ellipse);

    forward_.Apply(chassis, impulse.x);
    sideways_.Apply(chassis, impulse.y);
    // Uses the impulse after the ellipse has cut it, and moves the spin on by one substep for each
    // `Solve`.
    spin_ = hub_.Advance(spin_, impulse.x * radius_);
    forwardSpeed_ = freeSpeed.x + impulse.x * forward_.mobility;
    sidewaysSpeed_ = freeSpeed.y + impulse.y * sideways_.mobility;
}

void TyreContact::Solve(ChassisMotion& chassis) {
    SolveSuspension(chassis);
    SolveFriction(chassis);
}

Vec3 TyreContact::Force() const {
    Vec3 impulse;
    for (const Axis* axis : {&normal_, &forward_, &sideways_}) impulse += axis->direction * axis->impulse;
    return impulse / substep_;
}

void TyreContact::Report(WheelHit& hit) const {
    const float treadSpeed = spin_ * wheel_->radius;
    const float speed = std::max(std::abs(forwardSpeed_), kLowestReportedSpeed);
    hit.force = normal_.impulse / substep_;
    // Dividing by the faster of tread and ground gives -1 for a locked wheel at 20 m/s and 1 for
    // one spinning fast on the spot. The lowest speed keeps the ratio calm near standstill.
    hit.forwardSlip = std::clamp((treadSpeed - forwardSpeed_) / std::max(speed, std::abs(treadSpeed)), -1.0f, 1.0f);
    hit.sidewaysSlip = std::clamp(sidewaysSpeed_ / speed, -kWidestReportedSlide, kWidestReportedSlide);
}

}  // namespace Physics::detail
