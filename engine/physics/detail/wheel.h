#pragma once

#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/tyre_contact.h"
#include "engine/physics/wheel_collider.h"

namespace Physics::detail {

/// An enabled `WheelCollider`: where it is mounted, and what it found under itself.
class Wheel {
public:
    explicit Wheel(WheelCollider& source);
    ~Wheel();
    Wheel(const Wheel&) = delete;
    Wheel& operator=(const Wheel&) = delete;

    void NoteMoved();
    void LeaveBody();
    /// Finds its body and its place on it, if either may have changed.
    void Refresh();
    void NoteBodiesChanged() { stale_ = true; }

    Vec3 MountPosition() const { return mount_.position; }
    /// How far the centre hangs below the object, at that share of the way through the last step.
    float Extension(float fraction) const { return Lerp(extensionBefore_, extension_, fraction); }
    /// Whether a sleeping body has to wake for what has been asked of this wheel.
    bool WantsToMove() const;
    bool IsTurning() const;

    /// Aims the ray, and returns the box around it.
    Bounds Aim(const Pose& bodyPose);
    void FindGround(std::span<const Fixture* const> candidates);
    /// Null in the air, where the wheel just spins on.
    TyreContact* Prepare(const ChassisMotion& chassis, float sprungMass, float gravity, float seconds);
    void Finish(float seconds);
    void Rest();

private:
    /// What the height of a body at rest depends on.
    struct Stance {
        float radius = 0;
        float distance = 0;
        JointSpring spring;

        bool operator==(const Stance&) const = default;
    };

    Stance CurrentStance() const { return {source_.radius, source_.suspensionDistance, source_.suspensionSpring}; }
    float Reach() const { return source_.suspensionDistance + source_.radius; }
    void SpinInTheAir(float seconds);

    WheelCollider& source_;
    Simulation& simulation_;
    Body* body_ = nullptr;
    Pose mount_;  // In the body's space.
    Pose worldMount_;
    Vec3 up_;
    Body* groundBody_ = nullptr;  // Only during a step.
    float groundShare_ = 0;
    TyreContact contact_;
    float groundDistance_ = 0;
    float extension_;
    float extensionBefore_;
    Stance lastStance_;
    float lastBrakeTorque_ = 0;
    bool stale_ = true;
};

}  // namespace Physics::detail
