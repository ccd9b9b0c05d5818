#pragma once

#include "vehicle/core/differential_type.h"
#include "vehicle/drivetrain/output.h"

class Zolt_Axle;

/// Multiplies the torque by the final drive and splits it between one axle's wheels, the faster of which gets less.
class Zolt_Differential final : public Zolt_DrivenLink {
public:
    using DifferentialType = Zolt_DifferentialType;

    bool overrideDifferential = false;  ///< The outputs come from `OverrideDifferential`.
    DifferentialType differentialType = DifferentialType::Limited;
    float limitedSlipRatio = 80;    ///< Per cent by which the limited type evens out the split.
    float finalDriveRatio = 3.73f;  ///< Gearbox turns to one turn of the wheels.
    float leftWheelRPM = 0;         ///< Never negative.
    float rightWheelRPM = 0;
    float wheelSlipRatio = 0;      ///< 0 to 1: how much faster one wheel turns than the other, of their sum.
    float leftWheelSlipRatio = 0;  ///< The share of the whole torque that this side gives up.
    float rightWheelSlipRatio = 0;
    // N·m to each wheel, positive driving forward.
    float outputLeft = 0;
    float outputRight = 0;
    Ref<Zolt_Axle> connectedAxle;

    void ReceiveOutput(Zolt_Output output) override;
    void OverrideDifferential(float targetOutputLeft, float targetOutputRight);
    void Reload() override;
    void ApplyBehavior(const Zolt_BehaviorType& preset) override;
    /// Splits the torque between the connected axle's wheels. The car runs it.
    void Step();

    static void Describe(TypeBuilder<Zolt_Differential>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;

    void MeasureSlip(const Zolt_Axle& axle);
    float ShareTakenFromFasterWheel() const;
    void DriveAxle() const;
};
