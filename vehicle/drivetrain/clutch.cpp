#include "vehicle/drivetrain/clutch.h"

#include "vehicle/core/car_controller.h"

namespace {

constexpr float kStallShare = 0.5f;  ///< Of the engagement rpm, below which the engine would stall.

}  // namespace

void Zolt_Clutch::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    car.JoinStage(Zolt_Stage::NoteVehicleInputs, *this);
    car.JoinStage(Zolt_Stage::Clutch, *this);
}

void Zolt_Clutch::StepIn(Zolt_Stage stage, Zolt_CarController& car) {
    if (stage == Zolt_Stage::Clutch) Step(car);
    if (stage == Zolt_Stage::NoteVehicleInputs) car.clutchInput_V = clutchInput;
}

void Zolt_Clutch::Reload() { ResetPlainState(*this); }

float Zolt_Clutch::WantedPosition(const Zolt_CarController& car) const {
    if (forceToNeutralWhileShifting && car.shiftingNow) return 1;
    if (forceToNeutralWhileHandbraking && car.handbrakeInput_V >= 0.75f) return 1;
    if (!automaticClutch) return Clamp01(car.clutchInput_P);
    const bool driving = car.throttleInput_V >= 0.1f || car.absoluteSpeed() > 10;
    // Once it bites it holds down to where it would stall, since the load that it puts on the engine takes the rpm
    // back under the point of engagement: a steady part throttle would otherwise surge as it bit and let go in turn.
    const bool biting = clutchInputRaw == 0;
    return driving && car.engineRPM > (biting ? kStallShare : 1) * engageRPM ? 0 : 1;
}

void Zolt_Clutch::MovePedal(const Zolt_CarController& car) {
    const bool aboutToStall = automaticClutch && car.engineRPM < kStallShare * engageRPM;
    if (aboutToStall) clutchInput = 1;

    clutchInputRaw = WantedPosition(car);
    clutchInput = SmoothDamp(clutchInput, clutchInputRaw, velocity, 4 * clutchInertia, Time::FixedDelta());
    // The smoothing alone would never quite arrive.
    if (std::min(clutchInput, clutchInputRaw) > 0.95f) clutchInput = 1;
    if (std::max(clutchInput, clutchInputRaw) < 0.05f) clutchInput = 0;
}

void Zolt_Clutch::Step(const Zolt_CarController& car) {
    if (!overrideClutch) MovePedal(car);
    output.NM = producedTorqueAsNM = receivedTorqueAsNM * (1 - clutchInput);
    outputEvent.Raise(output);
}

void Zolt_Clutch::Describe(TypeBuilder<Zolt_Clutch>& type) {
    using Self = Zolt_Clutch;
    type.Base<Zolt_DrivenLink>()
        .Field("overrideClutch", &Self::overrideClutch)
        .Field("clutchInertia", &Self::clutchInertia)
        .Field("automaticClutch", &Self::automaticClutch)
        .Field("forceToNeutralWhileShifting", &Self::forceToNeutralWhileShifting)
        .Field("forceToNeutralWhileHandbraking", &Self::forceToNeutralWhileHandbraking)
        .Field("engageRPM", &Self::engageRPM)
        .Field("outputEvent", &Self::outputEvent)
        .State("clutchInput", &Self::clutchInput)
        .State("clutchInputRaw", &Self::clutchInputRaw)
        .State("output", &Self::output)
        .State("velocity", &Self::velocity);
}
