#pragma once

#include "vehicle/core/component.h"

/// Where the player's camera can be mounted on a car. It skips the mode of a mount that is missing.
class Zolt_Exterior_Cameras final : public Zolt_Component {
public:
    static constexpr Vec3 kUsualBodySize{1.8f, 1.4f, 4.6f};

    Ref<SceneObject> hoodCamera;  ///< The driver's eye.
    Ref<SceneObject> wheelCamera;
    /// What the other modes have to frame.
    Vec3 bodySize = kUsualBodySize;

    static void Describe(TypeBuilder<Zolt_Exterior_Cameras>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
};
