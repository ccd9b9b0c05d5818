/*
 * Compares the car's speed with the limit for its direction in each physics step, and cuts the
 * torque above it.
 */
#include "vehicle/addons/limiter.h"

#include "vehicle/core/other_addons.h"
#include "vehicle/drivetrain/engine.h"

void Zolt_Limiter::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

void Zolt_Limiter::OnPhysicsStep() {
    Zolt_CarController& car = *CarController();
    // Speed is negative in reverse, hence the sign change: -50 counts as 50 and exceeds 45.
    limitingNow = car.reversingNow ? -car.speed > reverseSpeedLimit : car.speed > speedLimit;
    if (limitingNow && car.Engine()) car.Engine()->Multiply(0);
}

void Zolt_Limiter::Describe(TypeBuilder<Zolt_Limiter>& type) {
    type.Base<Zolt_Component>()
        .Field("speedLimit", &Zolt_Limiter::speedLimit)
        .Field("reverseSpeedLimit", &Zolt_Limiter::reverseSpeedLimit)
        .State("limitingNow", &Zolt_Limiter::limitingNow);
}
