/*
 * Burns fuel by engine rpm in each frame, stops the engine when the tank runs dry, and copies the
 * level to the store. Loading happens at creation and saving follows about once a second, as well
 * as on focus changes and destruction. The level in the tank is the working value; the store is
 * read only through the load path or the property.
 */
#include "vehicle/addons/fuel_tank.h"

#include "engine/storage/store.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/drivetrain/engine.h"

namespace {

constexpr float kLitresPerConsumption = 0.00001f;
constexpr double kSaveInterval = 1;

}  // namespace

void Zolt_FuelTank::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

void Zolt_FuelTank::Refill(float amountOfFuel) {
    // Scaled by the time step, so it has to be called on every frame or step of the pouring. The
    // cap discards what would overflow.
    fuelTankCapacity = std::min(fuelTankCapacity + amountOfFuel * Time::Delta(), fuelTankCapacityDefault);
}

void Zolt_FuelTank::OnFrame() {
    fuelTankFillAmount = InverseLerp(0, fuelTankCapacityDefault, fuelTankCapacity + fuelIncoming);
    const Ref<Zolt_Engine> engine = CarController()->Engine();
    if (!engine || !engine->engineRunning) return;

    // At 3000 rpm and a consumption of 20 this comes to 3000 units a second, or 0.03 litres, so 60
    // litres last about 2000 seconds.
    currentFuelConsumption = Time::Delta() * (engine->engineRPM * fuelConsumption * 0.05f);
    fuelTankCapacity -= currentFuelConsumption * kLitresPerConsumption;
    // A level of exactly zero passes, so an engine restarted on an empty tank is stopped again in
    // the next frame that burns anything.
    if (fuelTankCapacity >= 0) return;
    fuelTankCapacity = 0;
    if (stopEngine) engine->engineRunning = false;
}

void Zolt_FuelTank::Describe(TypeBuilder<Zolt_FuelTank>& type) {
    using Self = Zolt_FuelTank;
    type.Base<Zolt_Component>()
        .Field("fuelTankCapacity", &Self::fuelTankCapacity)
        .Field("fuelConsumption", &Self::fuelConsumption)
        .Field("fuelTankCapacityDefault", &Self::fuelTankCapacityDefault)
        .Field("stopEngine", &Self::stopEngine)
        .State("fuelTankFillAmount", &Self::fuelTankFillAmount)
        .State("fuelIncoming", &Self::fuelIncoming)
        .State("currentFuelConsumption", &Self::currentFuelConsumption);
}

float Zolt_SaveLoad::fuelTankCapacity() const {
    return Store::GetFloat(Key(), fuelTank ? fuelTank->fuelTankCapacity : 0);
}

void Zolt_SaveLoad::SetFuelTankCapacity(float litres) { Store::SetFloat(Key(), litres); }

void Zolt_SaveLoad::Load() {
    if (fuelTank) fuelTank->fuelTankCapacity = fuelTankCapacity();
}

void Zolt_SaveLoad::Save() {
    if (fuelTank) SetFuelTankCapacity(fuelTank->fuelTankCapacity);
}

void Zolt_SaveLoad::OnCreate() {
    fuelTank = Owner().GetInChildren<Zolt_FuelTank>();
    // Has to come before the first frame: `nextSaveTime` starts at 0, so that frame's save would
    // otherwise replace the stored level with the scene's.
    Load();
}

void Zolt_SaveLoad::OnFrame() {
    if (Time::Now() <= nextSaveTime) return;
    Save();
    nextSaveTime = Time::Now() + kSaveInterval;
}

void Zolt_SaveLoad::Describe(TypeBuilder<Zolt_SaveLoad>& type) {
    using Self = Zolt_SaveLoad;
    type.Field("identifier", &Self::identifier)
        .State("fuelTank", &Self::fuelTank)
        .State("nextSaveTime", &Self::nextSaveTime)
        .Property("fuelTankCapacity", &Self::fuelTankCapacity, &Self::SetFuelTankCapacity)
        .Method("Load", &Self::Load)
        .Method("Save", &Self::Save);
}
