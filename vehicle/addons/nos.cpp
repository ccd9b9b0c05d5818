/*
 * Decides in each physics step whether the boost flows, then drains or refills the bottle and
 * raises the torque. The stage callback publishes that result to the car as `nosInput_V`.
 */
#include "vehicle/addons/nos.h"

#include "vehicle/drivetrain/engine.h"

void Zolt_Nos::RegisterWith(Zolt_CarController& car) {
    Zolt_OtherAddons::Register(car, *this);
    if (car.OtherAddonsManager()) car.JoinStage(Zolt_Stage::NoteVehicleInputs, *this);
}

void Zolt_Nos::StepIn(Zolt_Stage /*stage*/, Zolt_CarController& car) { car.nosInput_V = nosInUse ? 1 : 0; }

void Zolt_Nos::OnPhysicsStep() {
    Zolt_CarController& car = *CarController();
    const bool wanted = car.nosInput_P >= 0.5f;
    nosInUse = wanted && amount > 0 && car.engineRunning && car.direction == 1 && car.throttleInput_P >= 0.5f;
    // Refilling waits for the button's release, so holding it on an empty bottle does not make the
    // boost stutter.
    if (!wanted) amount = MoveTowards(amount, 1, Time::Delta() / regenerateTime);
    if (!nosInUse) return;
    amount = MoveTowards(amount, 0, Time::Delta() / durationTime);
    // Builds on the current multiplier: 0.5 is passed on as 1, and 0 stays 0.
    if (const Ref<Zolt_Engine> engine = car.Engine()) engine->Multiply(engine->multiplier * torqueMultiplier);
}

void Zolt_Nos::Describe(TypeBuilder<Zolt_Nos>& type) {
    type.Base<Zolt_Component>()
        .State("nosInUse", &Zolt_Nos::nosInUse)
        .State("amount", &Zolt_Nos::amount)
        .Field("torqueMultiplier", &Zolt_Nos::torqueMultiplier)
        .Field("durationTime", &Zolt_Nos::durationTime)
        .Field("regenerateTime", &Zolt_Nos::regenerateTime);
}
