#pragma once

#include "engine/physics/physics.h"

/// An upright capsule that walks. Its object is at its feet and may be moved freely: the next `Move` first steps out of
/// whatever is there. Triggers and rays see it, but it pushes nothing; a body that comes its way pushes it aside.
class CharacterController final : public CapsuleCollider {
public:
    CharacterController();

    float slopeLimit = 45;     ///< Degrees. Steeper ground is a wall.
    float stepOffset = 0.27f;  ///< The highest kerb that it mounts; keep it below the radius.

    /// Walks at a horizontal velocity, sliding along walls, and follows the ground or falls. Call it every frame.
    void Move(Vec3 velocity, float seconds);

    bool IsGrounded() const { return grounded_; }
    /// How fast it really walked in the last move, in m/s.
    float Speed() const { return speed_; }

    static void Describe(TypeBuilder<CharacterController>& type);

private:
    struct Stand {
        Vec3 feet;
        bool grounded = false;
    };

    Vec3 StepClear(Vec3 feet) const;
    Stand Slide(Vec3 feet, Vec3 move) const;
    Stand Descend(Vec3 feet, float seconds);
    std::optional<Stand> PushOut(Vec3 feet) const;
    std::optional<float> LiftOnto(const Penetration& obstacle, Vec3 feet) const;
    bool IsWalkable(Vec3 normal) const { return normal.y >= std::cos(slopeLimit * kDegToRad); }
    bool IsWallBetween(Vec3 from, Vec3 to) const;

    float fallSpeed_ = 0;
    float speed_ = 0;
    bool grounded_ = false;
};
