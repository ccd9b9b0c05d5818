/*
 * Turns a station's plan into a round trigger with a ring, a refuel component and a floating
 * label.
 */
#include "content/places/fuel_stations.h"

#include "content/city/city_plan.h"
#include "content/places/markers.h"
#include "content/ui/theme.h"
#include "game/fuel/refuel_area.h"

void AddRefuelArea(SceneObject& scene, const FuelStationPlan& station) {
    constexpr float kLabelHeight = 3.6f;  // Above a van, and below the canopy.
    const Zone zone = station.RefuelArea();
    // Half of the shorter side keeps the circle within the zone: 6 by 10 m gives a radius of 3 m.
    SceneObject& area = AddTriggerRing(scene, station.name, zone.pose, std::min(zone.size.x, zone.size.z) / 2,
                                       zone.size.y, Theme::kInfo);
    area.Add<RefuelArea>();
    AddMarkerLabel(area, "fuel.marker", "local_gas_station", Theme::kInfo, kLabelHeight);
}

void AddCityRefuelAreas(SceneObject& scene) {
    for (const FuelStationPlan& station : City::CityPlan::Get().fuelStations) AddRefuelArea(scene, station);
}
