#pragma once

#include "engine/core/curve.h"
#include "vehicle/drivetrain/output.h"

/// Turns fuel into torque (N·m). With the clutch open it revs freely; in gear, the wheels pull it to their speed.
class Zolt_Engine final : public Zolt_Component {
public:
    bool overrideEngineRPM = false;  ///< The rpm comes from `OverrideRPM`.
    bool engineRunning = true;
    bool engineStarting = false;
    float engineRPM = 0;
    float minEngineRPM = 750;
    float maxEngineRPM = 7000;
    float wantedEngineRPMRaw = 0;  ///< What `engineRPM` moves towards.
    float engineVelocity = 0;

    /// Share of `maximumTorqueAsNM` by rpm.
    Curve NMCurve = Curve::Linear({{750, 0.8f}, {4500, 1}, {7000, 0.85f}});
    /// At creation the curve is fitted to the rpm range, with its peak at `maxTorqueAtRPM`.
    bool autoCreateNMCurve = true;
    float maxTorqueAtRPM = 4500;

    bool engineRevLimiter = true;
    bool cutFuel = false;

    bool turboCharged = false;
    float turboChargePsi = 0;
    float turboChargePsi_Old = 0;
    float maxTurboChargePsi = 12;
    float turboChargerCoEfficient = 1.75f;  ///< Torque factor at full boost.
    bool turboBlowOut = false;              ///< The boost fell in this step, with the throttle closed.

    float multiplier = 1;
    float engineFriction = 0.2f;  ///< Share of `maxEngineRPM` lost each second.
    float engineInertia = 0.15f;  ///< Smoothing time of the rpm, in seconds.
    float fuelInput = 0;
    float idleInput = 0;
    float maximumTorqueAsNM = 300;
    float producedTorqueAsNM = 0;
    Zolt_Event_Output outputEvent;
    Zolt_Output output;

    /// Cranks for a second, unless the engine is running or starting already.
    void StartEngine();
    void StopEngine() { engineRunning = false; }
    void SetRunning(bool running) override { engineRunning = running; }
    void OverrideRPM(float targetRPM) { engineRPM = targetRPM; }
    /// Scales the torque of the next step only.
    void Multiply(float factor) { multiplier = factor; }
    void Reload() override;
    /// Takes fuel as the pedal and the idle ask, turns the crank and hands its torque on. The car runs it.
    void Step(const Zolt_CarController& car);

    static void Describe(TypeBuilder<Zolt_Engine>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;
    void OnCreate() override;
    void TakeFuel(const Zolt_CarController& car);

    Routine Crank();
    void StepRPM(const Zolt_CarController& car);
    void StepTurbo();
    float BoostFactor() const;
    float OverrunFactor(const Zolt_CarController& car) const;
};
