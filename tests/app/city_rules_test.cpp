/*
 * Builds the whole city and checks its rules for rescue, refuelling and saved state. A test calls
 * `StartCity` first, since that fills the list of cars which `TankOf` and the assertions index. It
 * then changes tanks, pumps and positions directly, acts through the scene's own dialogs and
 * pumps, and compares the result with values read beforehand.
 */
#include "app/game_registry.h"
#include "economy/money.h"
#include "engine/storage/store.h"
#include "engine/ui/button.h"
#include "engine/weather/weather_system.h"
#include "game/fuel/fuel_dialogs.h"
#include "game/fuel/refuel_area.h"
#include "game/player/player_vehicle.h"
#include "tests/support/engine_test.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/core/keystash_x.h"
#include "vehicle/core/scene_manager.h"

namespace {

class CityRulesTest : public EngineTest {
protected:
    /// `prepareSave` runs before the city is built.
    void StartCity(const std::function<void()>& prepareSave = {}) {
        Restart(MakeGameRegistry(), prepareSave);
        RunFrames(2);
        // Replaced at each start, so that after a second `StartCity` the list holds the new
        // scene's cars and not references into the one before.
        cars = Scenes::FindAll<PlayerVehicle>();
    }

    Ref<Zolt_FuelTank> TankOf(int car) const { return cars.at(car)->Owner().GetInChildren<Zolt_FuelTank>(); }

    std::vector<Ref<PlayerVehicle>> cars;
};

TEST_F(CityRulesTest, TheRescueTowsTheStrandedCarToTheNearestFreePump) {
    StartCity();
    const SceneObject& driven = cars[0]->Owner();
    const SceneObject& stranded = cars[1]->Owner();
    const Vec3 drivenAt = driven.Position();
    Zolt_SceneManager::Instance()->RegisterPlayer(driven.Get<Zolt_CarController>());
    // A copy: sorting it leaves the order of the shared list alone.
    std::vector<Ref<RefuelArea>> pumps = *RefuelArea::All;
    std::ranges::sort(
        pumps, {}, [&](Ref<RefuelArea> pump) { return glm::distance(pump->Owner().Position(), stranded.Position()); });
    // The tank of a third car, neither driven nor stranded, makes each pump count as busy.
    for (const Ref<RefuelArea> pump : pumps) pump->SetFuelTank(TankOf(2));
    TankOf(1)->fuelTankCapacity = 0;
    RunFrames();

    const Ref<OutOfFuelDialogPanel> dialog = OutOfFuelDialogPanel::Instance();
    dialog->teleportButton->onClick.Raise();
    EXPECT_TRUE(dialog->IsShowing()) << "every pump is busy";

    // The nearest pump stays busy and two others are freed, so the answer must be index 1: the
    // nearest of the free ones, not the nearest of all.
    pumps.at(1)->ResetArea();
    pumps.at(2)->ResetArea();
    dialog->teleportButton->onClick.Raise();
    RunFrames(5);
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_THAT(stranded.Position(), IsNear(pumps[1]->Owner().Position(), 0.3f));
    EXPECT_THAT(driven.Position(), IsNear(drivenAt, 0.3f));
}

TEST_F(CityRulesTest, TheRescuePassesOverAPumpWhereAnotherCarWasLeft) {
    StartCity();
    const Vec3 stranded = cars[0]->Owner().Position();
    const Ref<RefuelArea> nearest = RefuelArea::GetNearestEmptyRefuelArea(stranded);
    cars[1]->Owner().SetPosition(nearest->Owner().Position() + kForward);
    EXPECT_NE(RefuelArea::GetNearestEmptyRefuelArea(stranded), nearest);
    // Asked from where that car stands, the same pump is still the answer, so a car does not shut
    // itself out.
    EXPECT_EQ(RefuelArea::GetNearestEmptyRefuelArea(cars[1]->Owner().Position()), nearest);
}

TEST_F(CityRulesTest, APumpStopsAtAFullTankAndChargesOnce) {
    StartCity();
    const Ref<RefuelArea> pump = RefuelArea::All->front();
    const float size = TankOf(0)->fuelTankCapacityDefault;
    const float wallet = Money::Amount();
    // Less than one step short of full: the first `Fill` tops the tank up, the nine after it add
    // nothing, and the litres counted are one whole step.
    TankOf(0)->fuelTankCapacity = size - 0.01f;
    pump->SetCar(TankOf(0)->CarController());
    for (int frame = 0; frame < 10; ++frame) pump->Fill();
    const float price = pump->TotalPrice();
    EXPECT_NEAR(pump->FilledLiter, pump->fillSpeed * kFrame, 1e-5);

    RefuelDialogPanel::Instance()->Pay();
    // With no litres on the pump, a second charge would not show in the wallet.
    pump->FilledLiter = 5;
    RefuelDialogPanel::Instance()->Pay();
    EXPECT_EQ(TankOf(0)->fuelTankCapacity, size);
    EXPECT_EQ(Money::Amount(), wallet - price);
}

TEST_F(CityRulesTest, SavedValuesThatMakeNoSenseLeaveTheSceneAsItWasBuilt) {
    StartCity();
    const std::array ids{cars[0]->Identifier, cars[1]->Identifier};
    const std::array placed{cars[0]->Owner().Position(), cars[1]->Owner().Position()};
    StartCity([&] {
        Zolt_KeystashX::SetVector3(ids[0] + "_last_position", {9000, 0, 0});
        Zolt_KeystashX::SetVector3(ids[1] + "_last_position", placed[1] - kUp * 20.0f);
        // Not a weather the game accepts, so it stays Clear, while the valid hour stored beside it
        // is still used.
        Store::SetString("WeatherType", "rainy");
        Store::SetInt("NimbrelHour", 17);
    });
    EXPECT_THAT(cars[0]->Owner().Position(), IsNear(placed[0], 0.1f));
    EXPECT_THAT(cars[1]->Owner().Position(), IsNear(placed[1], 0.1f));
    EXPECT_EQ(Scenes::Find<WeatherSystem>()->WeatherName(), "Clear");
    EXPECT_EQ(Scenes::Find<WeatherSystem>()->Hour(), 17);
}

}  // namespace
