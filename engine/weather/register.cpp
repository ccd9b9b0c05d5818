/*
 * Registers the weather component, and the climate asset under the name Climate::Get loads.
 */
#include "engine/weather/register.h"

#include "engine/scene/registry.h"
#include "engine/weather/weather_system.h"

void RegisterWeather(Registry& registry) {
    registry.AddTypes<WeatherSystem>();
    registry.AddAsset<Climate>(Climate::kAssetName);
}
