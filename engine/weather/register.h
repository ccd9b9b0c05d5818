/*
 * Declares the registration of the weather component and its climate asset.
 */
#pragma once

class Registry;

void RegisterWeather(Registry& registry);
