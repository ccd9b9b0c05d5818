#pragma once

#include "engine/character/walk_controller.h"

/// The camera is at the character's eyes, and the character faces where it looks.
class FirstPersonController final : public WalkController {
public:
    FirstPersonController() : WalkController({.min = -80, .initial = 0, .max = 80}) {}

    float eyeHeight = 1.62f;

    static void Describe(TypeBuilder<FirstPersonController>& type);

private:
    float NextHeading(float, Vec3) const override { return ViewYaw(); }
    Pose NextCameraPose(bool) override { return {SteadyPoint(eyeHeight), ViewRotation()}; }
};
