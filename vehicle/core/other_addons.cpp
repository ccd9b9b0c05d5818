#include "vehicle/core/other_addons.h"

#include "vehicle/addons/fuel_tank.h"

void Zolt_OtherAddons::Describe(TypeBuilder<Zolt_OtherAddons>& type) {
    type.Base<Zolt_Component>();
    type.Property("FuelTank", &Zolt_OtherAddons::FuelTank<>);
}
