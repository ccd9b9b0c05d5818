#pragma once

#include "engine/physics/collider.h"

namespace Physics::detail {
class Wheel;
}

/// Grip against slip: it rises to the extremum, eases to the asymptote and then stays flat.
struct WheelFrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.8f;
    float stiffness = 1;  ///< Scales the whole curve.

    /// Force per unit of load, stiffness included, for a slip of 0 or more.
    float Evaluate(float slip) const {
        if (slip >= asymptoteSlip && slip >= extremumSlip) return stiffness * asymptoteValue;
        if (slip >= extremumSlip) {
            return stiffness *
                   glm::mix(extremumValue, asymptoteValue, glm::smoothstep(extremumSlip, asymptoteSlip, slip));
        }
        const float rise = slip / extremumSlip;
        return stiffness * extremumValue * rise * (2 - rise);
    }

    static void Describe(TypeBuilder<WheelFrictionCurve>& type);
};

struct JointSpring {
    float spring = 35000;         ///< N/m.
    float damper = 3500;          ///< N per m/s.
    float targetPosition = 0.5f;  ///< Where the wheel rests under its share of the weight: 0 extended, 1 compressed.

    bool operator==(const JointSpring&) const = default;
    static void Describe(TypeBuilder<JointSpring>& type);
};

/// Where a wheel met the ground in the last step, in world space. All zero while it is in the air.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir;         ///< Along the ground, steering included.
    Vec3 sidewaysDir;        ///< To the wheel's right.
    float force = 0;         ///< The load, in N.
    float forwardSlip = 0;   ///< -1 to 1: positive when the tread outruns the ground forwards, -1 locked at speed.
    float sidewaysSlip = 0;  ///< -2 to 2: lateral over forward speed, positive when sliding to the wheel's right.

    static void Describe(TypeBuilder<WheelHit>& type);
};

/// A sprung wheel of the nearest `Rigidbody` above it: one ray a step along the object's -y, which ignores its own
/// vehicle, triggers and characters. The wheel's centre hangs between 0 and `suspensionDistance` below the object.
/// Every field may be changed at any time, and holds until it is changed again. Lengths ignore the object's scale.
class WheelCollider final : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    float radius = 0.33f;
    float mass = 20;                 ///< Sets only how hard the wheel is to spin up.
    float wheelDampingRate = 0.25f;  ///< N·m per rad/s.
    float rollingFriction = 0;       ///< N·m at any speed. Damping alone never quite stops a wheel.
    float suspensionDistance = 0.2f;
    JointSpring suspensionSpring;
    float forceAppPointDistance = 0.1f;  ///< How far above the ground the tyre pushes the body; higher rolls it less.
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{.asymptoteSlip = 0.5f};

    float motorTorque = 0;  ///< N·m, positive forwards.
    float brakeTorque = 0;  ///< N·m. It stops the wheel and never reverses it.
    float steerAngle = 0;   ///< Degrees, positive to the right.

    /// Positive rolling forwards.
    float Rpm() const { return spin_ * (30 / kPi); }
    bool IsGrounded() const { return grounded_; }
    const WheelHit& GroundHit() const { return hit_; }
    /// Where to draw the wheel: its centre, and the object's rotation with the steering but without the spin.
    Pose WorldPose() const;
    /// Stops the spin, for a vehicle that has been put down somewhere at rest.
    void StopSpinning() { spin_ = 0; }

    /// How often the tyres are solved within a step, below and above a speed in m/s. It holds for the whole vehicle.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    static void Describe(TypeBuilder<WheelCollider>& type);

private:
    friend class Physics::detail::Wheel;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged(SceneObject& origin) override;

    std::unique_ptr<Physics::detail::Wheel> wheel_;  // Exists while enabled.
    WheelHit hit_;
    float spin_ = 0;  // rad/s.
    bool grounded_ = false;
};
