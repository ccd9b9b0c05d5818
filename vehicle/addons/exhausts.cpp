/*
 * Turns the car's pedal, rpm, nitrous and speed into the on or off state of two particle emitters,
 * frame by frame. The gas emitter is made once at start, while the flame serves both pops and
 * nitrous and changes only its colour. A separate list gathers the car's tailpipes, and is
 * searched for again when a caller asks for it or its first entry is missing.
 */
#include "vehicle/addons/exhausts.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/settings.h"
#include "vehicle/effects/emitters.h"
#include "vehicle/input/car_input.h"

void Zolt_Exhaust::OnStart() {
    if (ZoltSettings()) gas = AddIdleEmitter(ZoltSettings()->exhaustGas, Owner());
}

void Zolt_Exhaust::OnFrame() {
    Zolt_CarController& car = *CarController();
    // The pedal itself: the shaped throttle also closes for every shift.
    const bool onThrottle = car.Inputs() && car.Inputs()->inputs.throttleInput > 0.25f;
    const bool revving = car.engineRPM > popAboveRpmShare * car.maxEngineRPM;
    // Holding the pedal above the rev threshold keeps the timer full, and holding it below clears
    // it. Only lifting off lets it run down, so with a 7000 rpm maximum and a share of 0.7,
    // lifting off above 4900 rpm gives 0.45 seconds of pops.
    popTimeLeft_ = onThrottle ? (revving ? popSeconds : 0) : MoveTowards(popTimeLeft_, 0, Time::Delta());
    popping = car.engineRunning && !onThrottle && popTimeLeft_ > 0;

    const bool boosting = car.nosInput_V > 0;
    const Vec3 velocity = car.engineRunning ? car.Rigid()->Velocity() : Vec3();
    // Nitrous wins the colour when both apply, as the two share one emitter.
    if (flame) flame->startColor = boosting ? nosColor : popColor;
    RunEmitter(flame, popping || boosting, velocity);
    RunEmitter(gas, car.engineRunning && car.absoluteSpeed() < gasBelowSpeed, velocity);
}

void Zolt_Exhaust::Describe(TypeBuilder<Zolt_Exhaust>& type) {
    using Self = Zolt_Exhaust;
    type.Base<Zolt_Component>()
        .State("popping", &Self::popping)
        .Field("popSeconds", &Self::popSeconds)
        .Field("popAboveRpmShare", &Self::popAboveRpmShare)
        .Field("gasBelowSpeed", &Self::gasBelowSpeed)
        .Field("popColor", &Self::popColor)
        .Field("nosColor", &Self::nosColor)
        .Field("flame", &Self::flame)
        .State("gas", &Self::gas);
}

const std::vector<Ref<Zolt_Exhaust>>& Zolt_Exhausts::Exhaust() {
    // With no car above this object the search is skipped, and the list stays as it was.
    if (const Ref<Zolt_CarController> car = Owner().GetInParent<Zolt_CarController>()) {
        exhausts_ = car->Owner().GetAllInChildren<Zolt_Exhaust>(Include::Inactive);
    }
    return exhausts_;
}

void Zolt_Exhausts::GetAllExhausts() { exhausts_ = Owner().GetAllInChildren<Zolt_Exhaust>(Include::Inactive); }

Ref<Zolt_Exhaust> Zolt_Exhausts::First() {
    // A search can still find nothing, so callers must be ready for null.
    if (exhausts_.empty() || !exhausts_.front()) Exhaust();
    return exhausts_.empty() ? nullptr : exhausts_.front();
}

void Zolt_Exhausts::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

void Zolt_Exhausts::Describe(TypeBuilder<Zolt_Exhausts>& type) {
    type.Base<Zolt_Component>()
        .State("_exhausts", &Zolt_Exhausts::exhausts_)
        .Property("Exhaust", &Zolt_Exhausts::Exhaust)
        .Method("GetAllExhausts", &Zolt_Exhausts::GetAllExhausts);
}
