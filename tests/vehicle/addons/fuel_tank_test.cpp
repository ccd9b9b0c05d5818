#include "vehicle/addons/fuel_tank.h"

#include "engine/storage/store.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/drivetrain/engine.h"

namespace {

using FuelTankTest = CarTest;

TEST_F(FuelTankTest, BurnsWithTheRevsAndStopsTheEngineWhenDry) {
    Zolt_FuelTank& tank = *car->OtherAddonsManager()->FuelTank();
    car->Engine()->overrideEngineRPM = true;
    car->Engine()->OverrideRPM(3000);
    tank.fuelTankCapacity = 0.06f;
    RunFor(1);
    EXPECT_NEAR(tank.fuelTankCapacity, 0.03f, 0.001f);
    RunFor(1.1);
    EXPECT_EQ(tank.fuelTankCapacity, 0);
    EXPECT_FALSE(car->engineRunning);

    tank.Refill(30 / kFrame);
    RunFrames();
    EXPECT_NEAR(tank.fuelTankFillAmount, 0.5f, 1e-4f);
    tank.Refill(31 / kFrame);
    EXPECT_EQ(tank.fuelTankCapacity, 60);
}

TEST_F(VehicleTest, TheFuelLevelIsSavedEverySecondAndWhenTheCarGoes) {
    const auto addSavedCar = []() -> Zolt_FuelTank& {
        Zolt_CarController& car = AddCar({}, {}, [](const RunningGear& gear) {
            gear.car->KillEngine();
            gear.car->Owner().Add<Zolt_SaveLoad>().identifier = "mine";
        });
        return *car.OtherAddonsManager()->FuelTank();
    };
    Zolt_FuelTank& tank = addSavedCar();
    RunFrames();
    tank.fuelTankCapacity = 20;
    RunFor(0.5);
    EXPECT_EQ(Store::GetFloat("mine_fuel_tank_capacity"), 60);
    RunFor(0.6);
    EXPECT_EQ(Store::GetFloat("mine_fuel_tank_capacity"), 20);

    tank.fuelTankCapacity = 12;
    tank.Owner().Root().Destroy();
    RunFrames();
    EXPECT_EQ(addSavedCar().fuelTankCapacity, 12);
}

}  // namespace
