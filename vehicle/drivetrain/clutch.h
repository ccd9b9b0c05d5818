#pragma once

#include "vehicle/drivetrain/output.h"

/// Passes the engine's torque on to the degree that it is engaged.
class Zolt_Clutch final : public Zolt_DrivenLink {
public:
    bool overrideClutch = false;   ///< The position comes from `OverrideInput`.
    float clutchInput = 1;         ///< 0 is engaged, 1 is open.
    float clutchInputRaw = 1;      ///< What `clutchInput` moves towards.
    float clutchInertia = 0.125f;  ///< Seconds: a quarter of the pedal's smoothing time.
    bool automaticClutch = true;
    bool forceToNeutralWhileShifting = true;
    bool forceToNeutralWhileHandbraking = true;  ///< Opens while the handbrake is three quarters on or more.
    float engageRPM = 1000;                      ///< The automatic clutch engages above this engine rpm, when driving.
    Zolt_Event_Output outputEvent;
    Zolt_Output output;
    float velocity = 0;  ///< Of `clutchInput`, per second, as the smoothing carries it.

    void OverrideInput(float targetInput) { clutchInput = clutchInputRaw = targetInput; }
    void Reload() override;
    /// Moves the pedal and passes the torque on. The car runs it.
    void Step(const Zolt_CarController& car);

    static void Describe(TypeBuilder<Zolt_Clutch>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;
    void MovePedal(const Zolt_CarController& car);

    float WantedPosition(const Zolt_CarController& car) const;
};
