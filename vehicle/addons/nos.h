#pragma once

#include "vehicle/core/other_addons.h"

/// A car's nitrous, as the rest of the car sees it.
class Zolt_Nos final : public Zolt_Component {
public:
    bool nosInUse = false;

    void Reload() override { nosInUse = false; }

    static void Describe(TypeBuilder<Zolt_Nos>& type) {
        type.Base<Zolt_Component>().State("nosInUse", &Zolt_Nos::nosInUse);
    }

private:
    void RegisterWith(Zolt_CarController& car) override { Zolt_OtherAddons::Register(car, *this); }
};
