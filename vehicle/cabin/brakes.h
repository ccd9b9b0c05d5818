#pragma once

#include "engine/core/color.h"
#include "vehicle/core/component.h"

class MeshRenderer;
class Zolt_WheelCollider;

/// Glows as braking heats it.
class Zolt_BrakeDisc final : public Zolt_Component {
public:
    static constexpr float kFullHeat = 90;

    Ref<MeshRenderer> renderer;
    int material = 0;            ///< The renderer's slot.
    float heatSpeed = 0.06f;     ///< A second, for each km/h of speed under full braking.
    float coolingSpeed = 0.04f;  ///< A second, for each km/h of speed.
    Color heatColor{11.98f, 1.1f, 0, 0};
    float heat = 0;

    static void Describe(TypeBuilder<Zolt_BrakeDisc>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Color defaultColor_;
};

/// On a wheel collider's object: makes `models` rise, fall and steer with the wheel, but not spin.
class Zolt_WheelNonRotating final : public Component {
public:
    Ref<SceneObject> models;

    static void Describe(TypeBuilder<Zolt_WheelNonRotating>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Zolt_WheelCollider> wheelCollider_;
};

/// Follows its wheel's steering, caster and camber. It is placed with the car standing on its springs.
class Zolt_Caliper final : public Zolt_GenericComponent {
public:
    Ref<Zolt_WheelCollider> wheelCollider;

    static void Describe(TypeBuilder<Zolt_Caliper>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<SceneObject> newPivot_;
};
