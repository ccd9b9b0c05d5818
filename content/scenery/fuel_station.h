#pragma once

#include "content/scenery/place.h"
#include "content/scenery/scenery.h"

/// The forecourt, canopy, pumps, shop and signs, with the ground that they stand on.
void BuildFuelStation(const Site& world, const FuelStationPlan& plan);

/// Paves a place's whole plot and shows it on the map. Returns the site at its middle.
Site PavePlot(const Site& world, const Place& place, Color color, Footing footing = Footing::Asphalt);
