/*
 * Multiplies the torque from the link before it by the final drive and splits it between the two
 * wheels of one axle. ReceiveOutput only stores the torque; Step, run in the Differentials stage,
 * measures the wheels' slip, works out the split and drives the axle. In the NoteDrivetrain stage
 * the ratio and the torque are copied to the car. With overrideDifferential on, Step leaves the
 * outputs alone and they come through OverrideDifferential.
 */
#include "vehicle/drivetrain/differential.h"

#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/behavior_type.h"
#include "vehicle/core/car_controller.h"

namespace {

// A wheel that is missing, switched off or not working counts as standing still. Speeds lose their
// sign, so the slip is worked out alike in reverse.
float UnsignedRPM(Ref<Zolt_WheelCollider> wheel) {
    return wheel && wheel->IsActiveAndEnabled() && wheel->IsWorking() ? std::abs(wheel->WheelCollider()->Rpm()) : 0;
}

}  // namespace

void Zolt_Differential::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    car.JoinStage(Zolt_Stage::NoteDrivetrain, *this);
    car.JoinStage(Zolt_Stage::Differentials, *this);
}

void Zolt_Differential::StepIn(Zolt_Stage stage, Zolt_CarController& car) {
    if (stage == Zolt_Stage::Differentials) Step();
    // Of several, the car's summary shows the one that registered last.
    if (stage == Zolt_Stage::NoteDrivetrain && car.IsRegistered<Zolt_Differential>(*this)) {
        car.differentialRatio = finalDriveRatio;
        car.producedDifferentialTorque = producedTorqueAsNM;
    }
}

void Zolt_Differential::Reload() { ResetPlainState(*this); }

void Zolt_Differential::ApplyBehavior(const Zolt_BehaviorType& preset) { differentialType = preset.differentialType; }

void Zolt_Differential::ReceiveOutput(Zolt_Output output) {
    if (!overrideDifferential) receivedTorqueAsNM = output.NM;
}

// Drives a connected axle at once, without waiting for the stage. Unless overrideDifferential is
// set, the next Step works the outputs out anew.
void Zolt_Differential::OverrideDifferential(float targetOutputLeft, float targetOutputRight) {
    outputLeft = targetOutputLeft;
    outputRight = targetOutputRight;
    producedTorqueAsNM = outputLeft + outputRight;
    if (connectedAxle) DriveAxle();
}

void Zolt_Differential::Step() {
    if (overrideDifferential || !connectedAxle) return;
    MeasureSlip(*connectedAxle);
    leftWheelSlipRatio = Sign(leftWheelRPM - rightWheelRPM) * ShareTakenFromFasterWheel();
    rightWheelSlipRatio = -leftWheelSlipRatio;

    // With a left share of 0.1 and 373 N·m in all, the left wheel gets 186.5 - 37.3 = 149.2 and
    // the right 223.8. The two shares are opposite, so the sum stays 373.
    producedTorqueAsNM = receivedTorqueAsNM * finalDriveRatio;
    outputLeft = producedTorqueAsNM / 2 - leftWheelSlipRatio * producedTorqueAsNM;
    outputRight = producedTorqueAsNM / 2 - rightWheelSlipRatio * producedTorqueAsNM;
    DriveAxle();
}

void Zolt_Differential::MeasureSlip(const Zolt_Axle& axle) {
    leftWheelRPM = UnsignedRPM(axle.leftWheelCollider);
    rightWheelRPM = UnsignedRPM(axle.rightWheelCollider);
    // 300 and 100 rpm give 200 / 400 = 0.5; the limited type at 80 per cent leaves a fifth of
    // that, 0.1.
    wheelSlipRatio = InverseLerp(0, leftWheelRPM + rightWheelRPM, std::abs(leftWheelRPM - rightWheelRPM));
    if (differentialType == DifferentialType::Limited) wheelSlipRatio *= 1 - Clamp01(limitedSlipRatio / 100);
}

float Zolt_Differential::ShareTakenFromFasterWheel() const {
    // Half the torque moves over, so the slower wheel gets all of it and the faster none.
    if (differentialType == DifferentialType::FullLocked) return 0.5f;
    return differentialType == DifferentialType::Direct ? 0 : wheelSlipRatio;
}

void Zolt_Differential::DriveAxle() const {
    connectedAxle->isPower = true;
    connectedAxle->ReceiveOutput(outputLeft, outputRight);
}

void Zolt_Differential::Describe(TypeBuilder<Zolt_Differential>& type) {
    using Self = Zolt_Differential;
    type.Base<Zolt_DrivenLink>()
        .Field("overrideDifferential", &Self::overrideDifferential)
        .Field("differentialType", &Self::differentialType)
        .Field("limitedSlipRatio", &Self::limitedSlipRatio)
        .Field("finalDriveRatio", &Self::finalDriveRatio)
        .Field("connectedAxle", &Self::connectedAxle)
        .State("leftWheelRPM", &Self::leftWheelRPM)
        .State("rightWheelRPM", &Self::rightWheelRPM)
        .State("wheelSlipRatio", &Self::wheelSlipRatio)
        .State("leftWheelSlipRatio", &Self::leftWheelSlipRatio)
        .State("rightWheelSlipRatio", &Self::rightWheelSlipRatio)
        .State("outputLeft", &Self::outputLeft)
        .State("outputRight", &Self::outputRight);
}
