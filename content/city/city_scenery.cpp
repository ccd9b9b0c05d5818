/*
 * Turns the city plan into scenery that stands still. AddScenery hands BuildCity to
 * Scenery::Shared as the builder behind one key and adds the result to a single child object. The
 * park terrain stays outside that builder and goes onto the same object directly, one piece for
 * each park block.
 */
#include "content/city/city_scenery.h"

#include "content/city/city_parts.h"
#include "content/scenery/fuel_station.h"
#include "engine/scene/scene_object.h"

namespace City {
namespace {

void BuildPlaces(const Site& world, const CityPlan& plan) {
    BuildLot(world, plan.lot);
    BuildBazaar(world, plan.bazaar);
    BuildShowroom(world, plan.showroom);
    BuildGarage(world, plan.garage);
    // The flag alternates along the list: banks 0 and 2 get false, bank 1 gets true.
    for (size_t i = 0; i < plan.banks.size(); ++i) BuildBank(world, plan.banks[i], i % 2 == 1);
    for (const FuelStationPlan& station : plan.fuelStations) BuildFuelStation(world, station);
    for (const HousePlan& house : plan.houses) BuildHouse(world, house);
    for (const YachtPlan& yacht : plan.yachts) BuildYacht(world, yacht);
}

void BuildCity(const Site& world) {
    const CityPlan& plan = CityPlan::Get();
    BuildStreets(world, plan);
    BuildBlocks(world, plan);
    BuildPlaces(world, plan);
    BuildHarbour(world, plan);
    BuildBeach(world, plan);
    BuildSurroundings(world, plan);
}

}  // namespace

void AddScenery(SceneObject& parent) {
    SceneObject& scenery = parent.AddChild("Scenery");
    Scenery::Shared("City/Scenery", BuildCity).AddTo(scenery);
    for (const Block& block : CityPlan::Get().blocks) {
        if (block.district == District::Park) AddParkTerrain(scenery, block.Land());
    }
}

}  // namespace City
