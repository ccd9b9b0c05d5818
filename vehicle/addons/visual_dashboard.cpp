/*
 * Eases the steering wheel and three needles towards the car's present values, each at its own
 * rate. Every movement ends in one routine that stores the reading and turns the object, if there
 * is one.
 */
#include "vehicle/addons/visual_dashboard.h"

#include "vehicle/addons/fuel_tank.h"
#include "vehicle/core/other_addons.h"

void Zolt_Visual_Dashboard::Dial::EaseTo(float wanted, float ratePerSecond) {
    constexpr float kUnnoticeable = 0.0005f;  // Lets a parked car's cabin come to rest.
    if (std::abs(wanted - reading) < kUnnoticeable) return;
    Show(Lerp(reading, wanted, ApproachFactor(ratePerSecond, Time::Delta())));
}

void Zolt_Visual_Dashboard::Dial::Show(float value) {
    reading = value;
    // Turns from the rest pose, not the current one, so errors cannot build up. With a travel of
    // 240, a reading of 0.5 stands 120 degrees from rest.
    if (object) object->SetLocalRotation(rest * AngleAxis(travel * reading, axis));
}

void Zolt_Visual_Dashboard::Dial::Describe(TypeBuilder<Dial>& type) {
    type.Field("object", &Dial::object)
        .Field("rest", &Dial::rest)
        .Field("axis", &Dial::axis)
        .Field("travel", &Dial::travel)
        .State("reading", &Dial::reading);
}

void Zolt_Visual_Dashboard::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

void Zolt_Visual_Dashboard::Reload() {
    // Jumps straight to zero, without easing.
    for (Dial* dial : {&steeringWheel, &speedDial, &RPMDial, &fuelDial}) dial->Show(0);
}

void Zolt_Visual_Dashboard::OnFrame() {
    Zolt_CarController& car = *CarController();
    // With the engine off the tank is ignored, and the fuel needle sinks to zero.
    const auto tank = car.engineRunning ? Zolt_OtherAddons::Of<Zolt_FuelTank>(car) : nullptr;
    steeringWheel.EaseTo(car.steerInput_V, 9);
    // Clamped, so the needle stops at the end of its scale above the top speed.
    speedDial.EaseTo(Clamp01(car.absoluteSpeed() / topKmh), 12);
    RPMDial.EaseTo(Clamp01(car.engineRPM / topRPM), 16);
    fuelDial.EaseTo(tank ? tank->fuelTankFillAmount : 0, 2);
}

void Zolt_Visual_Dashboard::Describe(TypeBuilder<Zolt_Visual_Dashboard>& type) {
    using Self = Zolt_Visual_Dashboard;
    type.Base<Zolt_Component>()
        .Field("steeringWheel", &Self::steeringWheel)
        .Field("speedDial", &Self::speedDial)
        .Field("RPMDial", &Self::RPMDial)
        .Field("fuelDial", &Self::fuelDial)
        .Field("topKmh", &Self::topKmh)
        .Field("topRPM", &Self::topRPM);
}
