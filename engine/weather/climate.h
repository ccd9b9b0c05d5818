#pragma once

#include "engine/render/environment.h"
#include "engine/scene/resources.h"

/// What a kind of weather does to the sky.
struct WeatherLook {
    /// From 0, none, to 1, overcast.
    float cloudCover = 0;
    /// How far the sun is hidden and the colours are greyed, in [0, 1].
    float gloom = 0;
    /// The distance at which haze hides half of a surface's colour.
    float hazeDistance = 900;
    float rain = 0;

    static void Describe(TypeBuilder<WeatherLook>& type);
};

struct WeatherType {
    std::string name;
    /// Its weight when the next weather is drawn.
    float likelihood = 1;
    WeatherLook look;

    static void Describe(TypeBuilder<WeatherType>& type);
};

/// The colours of a clear sky at one hour. The fields are those of `Environment`.
struct SkyKey {
    float hour = 0;
    Color zenith;
    Color horizon;
    Color cloudColor;
    Color sunColor;
    Color sunDisc;
    Color skyLight;
    Color groundLight;
    float night = 0;
    float stars = 0;

    static void Describe(TypeBuilder<SkyKey>& type);
};

/// How a day goes and what weather there is: assets/weather.json. The sun rises at +x and passes on the side of -z.
class Climate final : public Asset {
public:
    static constexpr const char* kAssetName = "weather";

    float startHour = 0;
    float sunriseHour = 0;
    float sunsetHour = 0;
    /// For how many hours the sun still colours the sky from below the horizon. Outside them the moon takes its place,
    /// so at their ends the keys must give no sunlight.
    float twilightHours = 0;
    /// Degrees above the horizon.
    float noonElevation = 0;

    /// How long one weather lasts, in minutes on the clock.
    float shortestSpell = 0;
    float longestSpell = 0;
    /// Game seconds in which about two thirds of a change come about.
    float blendSeconds = 1;
    float dryingSeconds = 1;

    /// The first is that of a new game.
    std::vector<WeatherType> weatherTypes;
    /// By rising hour. The last leads round to the first.
    std::vector<SkyKey> sky;

    /// A `FatalError` if the file is missing, or lists no weather or no sky.
    static const Climate& Get();

    /// All but the wetness, which depends on what went before. `hour` is in [0, 24).
    Environment EnvironmentAt(float hour, const WeatherLook& weather) const;

    static void Describe(TypeBuilder<Climate>& type);

private:
    Vec3 SunOrMoonAt(float hour) const;
    Environment ClearSkyAt(float hour) const;
};
