#pragma once

#include "engine/core/event.h"
#include "engine/physics/rigidbody.h"

namespace Physics::detail {
class Link;
struct LinkFreedom;
}  // namespace Physics::detail

/// Pins the `Rigidbody` on its own object to another body, or to the world, at an anchor that never drifts.
/// The pose that the two have when they are first joined is the joint's rest pose. The two do not collide.
/// Disable or destroy the joint to let go.
class Joint : public Component {
public:
    ~Joint() override;

    /// Raised after the joint has given way and disabled itself.
    Event<> OnBreak;

    /// Empty for the world.
    Ref<Rigidbody> ConnectedBody() const { return connectedBody_; }
    /// Takes a new rest pose.
    void SetConnectedBody(Ref<Rigidbody> body);
    /// In the object's own space.
    Vec3 Anchor() const { return anchor_; }
    void SetAnchor(Vec3 anchor);
    /// Where the anchor is held, in the connected object's space. It follows from the rest pose until it is set.
    Vec3 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec3 anchor);

    /// The connected body carries this one and feels nothing of it.
    bool IsOneWay() const { return oneWay_; }
    void SetOneWay(bool oneWay);
    /// In N, or N·m. 0 never breaks.
    float BreakForce() const { return breakForce_; }
    void SetBreakForce(float force);

    static void Describe(TypeBuilder<Joint>& type);

protected:
    Joint();

    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) Retune();
    }

    /// The turn away from the rest pose, about the object's own axes.
    Quat Deflection() const;

private:
    friend class Physics::detail::Link;

    virtual Physics::detail::LinkFreedom Freedom() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void TakeRestPose();
    void Retune();

    std::unique_ptr<Physics::detail::Link> link_;  // Exists while enabled.
    Ref<Rigidbody> connectedBody_;
    Vec3 anchor_;
    Vec3 connectedAnchor_;
    std::optional<Quat> restRotation_;  // Of the object, in the connected object's space.
    float breakForce_ = 0;
    bool autoConfigureConnectedAnchor_ = true;
    bool oneWay_ = false;
};

struct JointMotor {
    float targetVelocity = 0;  ///< Degrees per second.
    float force = 0;           ///< The most torque it uses, in N·m.

    bool operator==(const JointMotor&) const = default;
    static void Describe(TypeBuilder<JointMotor>& type);
};

struct JointLimits {
    float min = 0;  ///< Degrees.
    float max = 0;
    float bounciness = 0;
    float bounceMinVelocity = 0;  ///< In degrees per second; a slower arrival does not bounce.

    bool operator==(const JointLimits&) const = default;
    static void Describe(TypeBuilder<JointLimits>& type);
};

/// Turns about one axis. Angles are degrees from the rest pose, signed as in `AngleAxis`: about +y, a door that trails
/// behind its hinge swings out to the left (-x) as the angle grows. Any change of a setting wakes the body.
class HingeJoint final : public Joint {
public:
    /// In the object's own space.
    Vec3 Axis() const { return axis_; }
    void SetAxis(Vec3 axis) { Change(axis_, axis); }

    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use) { Change(useMotor_, use); }
    JointMotor Motor() const { return motor_; }
    void SetMotor(JointMotor motor) { Change(motor_, motor); }
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use) { Change(useLimits_, use); }
    JointLimits Limits() const { return limits_; }
    void SetLimits(JointLimits limits) { Change(limits_, limits); }
    /// A latched hinge is held rigidly at angle 0, whatever its motor and limits say.
    bool IsLatched() const { return latched_; }
    void SetLatched(bool latched) { Change(latched_, latched); }

    /// In (-180, 180].
    float Angle() const;

    static void Describe(TypeBuilder<HingeJoint>& type);

private:
    Physics::detail::LinkFreedom Freedom() const override;

    Vec3 axis_ = kUp;
    JointMotor motor_;
    JointLimits limits_;
    bool useMotor_ = false;
    bool useLimits_ = false;
    bool latched_ = false;
};

/// Locked in all six motions, as for a seat or a bumper, unless it is given room to turn, as for a tow hitch.
class ConfigurableJoint final : public Joint {
public:
    /// Degrees either way about the object's axes: 0 locks an axis and 180 frees it. Keep x below 90.
    Vec3 AngularLimits() const { return angularLimits_; }
    void SetAngularLimits(Vec3 degrees) { Change(angularLimits_, degrees); }

    static void Describe(TypeBuilder<ConfigurableJoint>& type);

private:
    Physics::detail::LinkFreedom Freedom() const override;

    Vec3 angularLimits_;
};
