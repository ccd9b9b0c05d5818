#pragma once

#include "engine/character/walk_controller.h"

/// The character turns to where it walks, and the camera orbits it without ever entering a wall: a wall behind it
/// brings the camera in along its line of sight, never over the head. What stands close in front of the camera is
/// stippled, and so is the character once the camera comes that close to it. The camera starts behind the character
/// whenever this is enabled or the character is teleported.
class ThirdPersonController final : public WalkController {
public:
    ThirdPersonController() : WalkController({.min = -25, .initial = 12, .max = 70}) {}

    float cameraDistance = 4.2f;
    float pivotHeight = 1.5f;
    float cameraRadius = 0.27f;  ///< Encloses the near plane; keep it below the character's radius.
    float turnRate = 12;         ///< How quickly the character comes round, per second.

    static void Describe(TypeBuilder<ThirdPersonController>& type);

private:
    float NextHeading(float heading, Vec3 wish) const override;
    Pose NextCameraPose(bool isCut) override;
    /// How far the camera can move that way, short of touching anything.
    float Room(Vec3 from, Vec3 direction, float length) const;

    /// Lets the camera below the rig see through what hides the character.
    void KeepInSight(Vec3 pivot);

    float distance_ = 0;
};
