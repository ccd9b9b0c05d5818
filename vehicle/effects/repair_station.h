#pragma once

#include "vehicle/core/component.h"

/// A trigger that mends, for free, the bodywork and tyres of any car in it that has a damage part.
class Zolt_RepairStation final : public Zolt_GenericComponent {
private:
    void OnTriggerStay(Ref<Collider> other) override;
};
