#include "vehicle/addons/exhausts.h"

#include "vehicle/core/other_addons.h"

void Zolt_Exhaust::Describe(TypeBuilder<Zolt_Exhaust>& type) {
    type.Base<Zolt_Component>().State("popping", &Zolt_Exhaust::popping);
}

const std::vector<Ref<Zolt_Exhaust>>& Zolt_Exhausts::Exhaust() {
    if (const Ref<Zolt_CarController> car = Owner().GetInParent<Zolt_CarController>()) {
        exhausts_ = car->Owner().GetAllInChildren<Zolt_Exhaust>(Include::Inactive);
    }
    return exhausts_;
}

void Zolt_Exhausts::GetAllExhausts() { exhausts_ = Owner().GetAllInChildren<Zolt_Exhaust>(Include::Inactive); }

Ref<Zolt_Exhaust> Zolt_Exhausts::First() {
    if (exhausts_.empty() || !exhausts_.front()) Exhaust();
    return exhausts_.empty() ? nullptr : exhausts_.front();
}

void Zolt_Exhausts::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }
