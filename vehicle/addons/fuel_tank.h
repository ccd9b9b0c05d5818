#pragma once

#include "engine/core/random.h"
#include "vehicle/core/component.h"

/// Burns fuel in proportion to the engine's rpm. Amounts are litres.
class Zolt_FuelTank final : public Zolt_Component {
public:
    float fuelTankCapacity = 60;   ///< What is in the tank now, not its size.
    float fuelTankFillAmount = 1;  ///< From 0 to 1, for gauges, with `fuelIncoming` counted in.
    /// Litres counted at a pump and not yet in the tank. The gauges show them as poured, so that they rise while
    /// the tank fills.
    float fuelIncoming = 0;
    float fuelConsumption = 20;
    float currentFuelConsumption = 0;    ///< In the last frame, in hundred-thousandths of a litre.
    float fuelTankCapacityDefault = 60;  ///< The tank's size.
    bool stopEngine = true;              ///< Running dry switches the engine off.

    /// Fills the tank at once.
    void Refill() { fuelTankCapacity = fuelTankCapacityDefault; }
    /// Pours for the length of this frame or step, at that many litres a second.
    void Refill(float amountOfFuel);

    static void Describe(TypeBuilder<Zolt_FuelTank>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void OnFrame() override;
};

/// Keeps the fuel level of the tank below it in the saved game.
class Zolt_SaveLoad final : public Component {
public:
    /// Scene data gives each car one that stays the same from run to run.
    std::string identifier = Guid::New();
    Ref<Zolt_FuelTank> fuelTank;
    double nextSaveTime = 0;

    /// The saved level, or the tank's own while none is saved.
    float fuelTankCapacity() const;
    void SetFuelTankCapacity(float litres);

    void Load();
    void Save();

    static void Describe(TypeBuilder<Zolt_SaveLoad>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool /*focused*/) override { Save(); }
    void OnDestroy() override { Save(); }

    std::string Key() const { return identifier + "_fuel_tank_capacity"; }
};
