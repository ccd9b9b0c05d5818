#pragma once

#include "engine/character/walk_controller.h"

/// The character turns to where it walks, and the camera orbits it without ever entering a wall. The camera starts
/// behind the character whenever this is enabled or the character is teleported.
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

    float distance_ = 0;
};
