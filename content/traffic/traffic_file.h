#pragma once

#include "engine/core/color.h"
#include "engine/core/type_builder.h"

/// assets/traffic.json: the cars that drive and the cars that are parked. Speeds are km/h.
struct TrafficFile {
    /// Moving cars take these in turn; parked ones are drawn from them.
    std::vector<std::string> models;
    std::vector<Color> paints;
    float corneringAcceleration = 0;  ///< m/s².
    float citySpeed = 0;
    /// Metres of loop for each car in the city: a short loop gets fewer, but never none.
    float cityCarSpacing = 0;
    /// From the median outwards; the lanes beyond stay free.
    std::vector<float> highwayLaneSpeeds;
    int highwayCarsPerLane = 0;
    /// How many of the city's kerb spaces hold a parked car, from 0 to 1.
    float parkedShare = 0;

    /// The run's, read once.
    static const TrafficFile& Get();

    static void Describe(TypeBuilder<TrafficFile>& type);
};
