#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Physics::detail {
class Body;
}

enum class ForceMode {
    Force,           ///< N or N·m, during the next step.
    Acceleration,    ///< m/s² or rad/s², during the next step, whatever the mass.
    Impulse,         ///< N·s or N·m·s, at once.
    VelocityChange,  ///< m/s or rad/s, at once, whatever the mass.
};

/// Moves its object by physics, with the colliders on and below it as its shape.
///
/// During physics steps the object has the body's exact pose; for the rest of the frame it has the pose to draw,
/// between the last two steps. Setting the object's pose teleports the body, the bodies below it and those jointed to
/// it. Bodies nested below one body, such as a car and its doors, never collide with each other.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    /// Each step divides the velocity by 1 + drag × step length.
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    /// In rad/s.
    float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float limit) { maxAngularVelocity_ = limit; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    /// A kinematic body follows its object and pushes others, and no force moves it.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);

    /// In metres along the object's axes. Until it is set, the middle of the solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    /// In kg·m² about the object's axes. Until it is set, it follows from the mass and the colliders.
    Vec3 InertiaTensor() const;
    void SetInertiaTensor(Vec3 inertia);

    // World space, m/s and rad/s. Setting either takes the bodies that are jointed to this one along.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    // "Relative" means along the object's own axes; the others are in world space.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// A body that has been still for two seconds sleeps, until something hits it or pushes it noticeably.
    bool IsSleeping() const;
    void WakeUp();

    /// Every contact of this body's shape, for a component that is not on the body's object: such a component's own
    /// collision hooks hear only the colliders of its object. Raised from the body's hooks, in the same order.
    Event<ContactPhase, const Collision&> OnCollision;

    static void Describe(TypeBuilder<Rigidbody>& type);

private:
    friend class Physics::detail::Body;

    void OnCollisionEnter(const Collision& collision) override { OnCollision.Raise(ContactPhase::Enter, collision); }
    void OnCollisionStay(const Collision& collision) override { OnCollision.Raise(ContactPhase::Stay, collision); }
    void OnCollisionExit(const Collision& collision) override { OnCollision.Raise(ContactPhase::Exit, collision); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged(SceneObject& origin) override;

    std::unique_ptr<Physics::detail::Body> body_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7;
    Vec3 centerOfMass_;
    Vec3 inertiaTensor_;
    bool automaticCenterOfMass_ = true;
    bool automaticInertiaTensor_ = true;
    bool useGravity_ = true;
    bool isKinematic_ = false;
};
