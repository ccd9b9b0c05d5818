#pragma once

#include "vehicle/core/component.h"

/// The camera that follows the player's car.
class Zolt_Camera final : public Zolt_GenericComponent {
public:
    enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP };

    CameraMode cameraMode = CameraMode::TPS;

    static void Describe(TypeBuilder<Zolt_Camera>& type) { type.Field("cameraMode", &Zolt_Camera::cameraMode); }
};
