#pragma once

#include "content/highway/highway_plan.h"
#include "content/scenery/scenery.h"

/// The parts that the highway's scenery is drawn up from.
namespace Highway {

/// The height of the level land on both sides of the road.
inline constexpr float kPlainLevel = -0.8f;
inline constexpr float kLakeLevel = -6;

/// The carriageways with their paint, barriers and lamps, and the fuel station with its slip roads.
void BuildRoad(const Site& world, const HighwayPlan& plan);
/// Overpasses, gantries, and the pylons of the bridge over the lake.
void BuildStructures(const Site& world, const HighwayPlan& plan);
/// Fields, woods, farms and the lake, out to the hills that close the view.
void BuildCountry(const Site& world, const HighwayPlan& plan);

}  // namespace Highway
