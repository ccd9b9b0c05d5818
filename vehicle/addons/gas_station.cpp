/*
 * While a collider stays in the trigger, looks up the car above it and pours one step's worth into
 * that car's tank.
 */
#include "vehicle/addons/gas_station.h"

#include "engine/physics/collider.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/effects/damage.h"

void Zolt_GasStation::OnTriggerStay(Ref<Collider> other) {
    const Ref<Zolt_CarController> car = other->Owner().GetInParent<Zolt_CarController>();
    if (!car || !car->Damage()) return;
    // A car without a tank is passed over.
    if (const auto tank = Zolt_OtherAddons::Of<Zolt_FuelTank>(*car)) tank->Refill(refillSpeed);
}

void Zolt_GasStation::Describe(TypeBuilder<Zolt_GasStation>& type) {
    type.Field("refillSpeed", &Zolt_GasStation::refillSpeed);
}
