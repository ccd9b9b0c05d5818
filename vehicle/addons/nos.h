#pragma once

#include "vehicle/core/other_addons.h"

/// Multiplies the engine's torque while the driver asks for it and accelerates forwards. The bottle refills by itself.
class Zolt_Nos final : public Zolt_Component {
public:
    bool nosInUse = false;
    float amount = 1;  ///< What is left in the bottle, from 0 to 1.
    float torqueMultiplier = 2;
    float durationTime = 4;     ///< Seconds from full to empty.
    float regenerateTime = 12;  ///< Seconds from empty to full, with the button released.

    void Reload() override { nosInUse = false; }

    static void Describe(TypeBuilder<Zolt_Nos>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;
    void OnPhysicsStep() override;
};
