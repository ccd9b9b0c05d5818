#pragma once

#include "foundation/player_collider.h"
#include "vehicle/core/car_controller.h"

/// False for a collider of one of the player's cars that nobody is driving.
inline bool IsPlayerPresent(const PlayerCollider& collider) {
    const Ref<Zolt_CarController> car = collider.Owner().GetInParent<Zolt_CarController>();
    return !car || car->canControl;
}
