#pragma once

#include "vehicle/core/component.h"

/// Sets the centre of mass, presses the car down and holds it back with speed, and rights it when it has overturned.
class Zolt_AeroDynamics final : public Zolt_Component {
public:
    float downForce = 10;  ///< Newtons per km/h.
    float airResistance = 10;
    bool dynamicCOM = false;  ///< The centre of mass follows its marker in every step.
    bool autoReset = true;
    float autoResetTime = 3;
    float autoResetTimer = 0;  ///< Seconds spent overturned since the last reset, in one go or not.

    /// The marker of the centre of mass: the child named "COM", which is made if there is none.
    Ref<SceneObject> COM();
    void Reload() override { autoResetTimer = 0; }
    /// Presses the car down, holds it back and rights it. The car runs it.
    void Step(Zolt_CarController& car);

    static void Describe(TypeBuilder<Zolt_AeroDynamics>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void HearDetail(Zolt_Lod& lod) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;
    void OnStart() override;

    void ApplyCenterOfMass();
    void ResetIfOverturned(Zolt_CarController& car);

    Ref<SceneObject> com_;
};
