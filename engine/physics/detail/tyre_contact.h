#pragma once

#include "engine/physics/wheel_collider.h"

namespace Physics::detail {

/// A vehicle's body as its tyres see it during the sub-steps of one step. World space.
struct ChassisMotion {
    Vec3 center;
    float inverseMass = 0;
    glm::mat3 inverseInertia;
    float substep = 0;  ///< Seconds.

    Vec3 linear;
    Vec3 angular;
    /// What every sub-step adds to the two above: outside forces, and each tyre's impulses as last solved.
    Vec3 linearGain;
    Vec3 angularGain;

    void BeginSubstep() {
        linear += linearGain;
        angular += angularGain;
    }
};

/// A wheel's spin over one short interval. Impulses are angular, in N·m·s.
class Hub {
public:
    Hub() = default;
    Hub(const WheelCollider& wheel, float seconds);

    /// The spin that the motor and the damping alone would lead to.
    float Driven(float spin) const { return spin * kept_ + motorGain_; }
    /// The most spin that the brake can take away.
    float BrakeLoss() const { return brakeLoss_; }
    float InverseInertia() const { return inverseInertia_; }
    float Advance(float spin, float roadImpulse) const {
        return MoveTowards(Driven(spin) - roadImpulse * inverseInertia_, 0, brakeLoss_);
    }

private:
    float inverseInertia_ = 0;
    float kept_ = 0;
    float motorGain_ = 0;
    float brakeLoss_ = 0;
};

/// The forces between one wheel and the ground, as three soft constraints: suspension, drive and cornering.
///
/// Each is solved for the velocity at the end of the sub-step, so it cannot overshoot however stiff it is. A tyre's
/// stiffness grows without bound as it slows, which makes it static friction at rest. Impulses carry over from one
/// sub-step and step to the next, so that the wheels of a vehicle agree exactly while nothing changes.
class TyreContact {
public:
    struct Situation {
        const WheelCollider& wheel;
        float spin;
        float extension;  ///< Negative beyond the end of the suspension's travel.
        float staticLoad;
        Vec3 point;  ///< Where the forces act on the body.
        Vec3 groundVelocity;
    };

    void Prepare(const ChassisMotion& chassis, const Situation& situation, float stepSeconds);
    /// Adds the impulses that were last solved to the gain of each sub-step.
    void WarmStart(ChassisMotion& chassis) const;
    void Solve(ChassisMotion& chassis);

    float Spin() const { return spin_; }
    /// How fast the body moves away from the ground.
    float LiftSpeed() const { return liftSpeed_; }
    /// On the body, in N.
    Vec3 Force() const;
    /// Fills in the load and the slips.
    void Report(WheelHit& hit) const;

private:
    /// One direction in which the contact pushes the body.
    struct Axis {
        Vec3 direction;
        Vec3 lever;          ///< Torque per unit of force.
        Vec3 push;           ///< Change of velocity per unit of impulse.
        Vec3 turn;           ///< Change of angular velocity per unit of impulse.
        float mobility = 0;  ///< Change of `Speed` per unit of impulse.
        float groundSpeed = 0;
        float impulse = 0;  ///< Per sub-step.

        void Aim(const ChassisMotion& chassis, Vec3 along, const Situation& situation);
        float Speed(const ChassisMotion& chassis) const;
        /// The speed that there would be without this axis's impulse.
        float FreeSpeed(const ChassisMotion& chassis) const { return Speed(chassis) - impulse * mobility; }
        void Apply(ChassisMotion& chassis, float newImpulse);
    };

    /// How the tyre behaves in one direction at the present slip and load.
    struct Grip {
        float compliance;  ///< Sliding speed per unit of impulse.
        float limit;       ///< The largest impulse.
    };

    /// A friction curve against the combined slip, which is 1 at the extremum, with its stiffness in it. It is made
    /// once a step, so that the sub-steps divide as little as they can: their divisions follow one another.
    struct Curve {
        float extremumSlip = 0;
        float inverseExtremumSlip = 0;
        float peak = 0;
        float asymptote = 0;
        float asymptoteSaturation = 0;
        float inverseEase = 0;  ///< Over the saturation between the extremum and the asymptote.

        Curve() = default;
        explicit Curve(const WheelFrictionCurve& curve);
        /// Force per unit of load, as `WheelFrictionCurve::Evaluate` gives it at that share of the extremum slip.
        float At(float saturation) const;
    };

    void PrepareSuspension(const Situation& situation, float stepSeconds);
    void SolveSuspension(ChassisMotion& chassis);
    void SolveFriction(ChassisMotion& chassis);
    float DriveImpulse(float freeSpeed, Grip grip) const;
    static Grip GripAt(const Curve& curve, float saturation, float referenceSpeed, float loadImpulse);

    const WheelCollider* wheel_ = nullptr;
    Hub hub_;
    Curve forwardCurve_;
    Curve sidewaysCurve_;
    float radius_ = 0;
    float spinPerImpulse_ = 0;
    float inverseSprungMobility_ = 0;  // Of the suspension, with its damping.
    float inverseNormalMobility_ = 0;
    Axis normal_;
    Axis forward_;
    Axis sideways_;
    float substep_ = 0;
    float springImpulse_ = 0;
    float damping_ = 0;  // Impulse per m/s.
    float lowestLiftSpeed_ = 0;
    float highestLoadImpulse_ = 0;
    float spin_ = 0;
    float liftSpeed_ = 0;
    float forwardSpeed_ = 0;
    float sidewaysSpeed_ = 0;
};

}  // namespace Physics::detail
