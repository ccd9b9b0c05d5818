#pragma once

#include "vehicle/core/component.h"

/// A trigger that fills up, for free, any car in it that has a tank and a damage part.
class Zolt_GasStation final : public Zolt_GenericComponent {
public:
    float refillSpeed = 1;  ///< Litres a second, for each of the car's colliders that is inside.

    static void Describe(TypeBuilder<Zolt_GasStation>& type);

private:
    void OnTriggerStay(Ref<Collider> other) override;
};
