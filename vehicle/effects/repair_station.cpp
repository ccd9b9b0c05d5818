/*
 * Sets the repair flag on a car's damage part while one of its colliders stays in the trigger.
 */
#include "vehicle/effects/repair_station.h"

#include "engine/physics/collider.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/effects/damage.h"

void Zolt_RepairStation::OnTriggerStay(Ref<Collider> other) {
    const Ref<Zolt_CarController> car = other->Owner().GetInParent<Zolt_CarController>();
    if (car && car->Damage()) car->Damage()->repairNow = true;
}
