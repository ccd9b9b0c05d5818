/*
 * Works out the sky for an hour and a weather look. ClearSkyAt blends the two sky keys around the
 * hour and adds the direction of the sun or moon, then EnvironmentAt copies in the weather and
 * applies gloom and fog. Nothing is kept between calls, so equal inputs and climate data give
 * equal skies.
 */
#include "engine/weather/climate.h"

#include <fmt/format.h>

#include "engine/core/guard.h"

namespace {

constexpr float kHoursPerDay = 24;

/// As bright, but the cool grey of an overcast day.
Color Greyed(Color color) { return Color{0.94f, 1, 1.09f}.Scaled(Luminance(color)); }

/// Cloud takes the sun away and spreads part of its light over the whole sky.
void ApplyGloom(Environment& sky, float gloom) {
    // Taken before the sun is dimmed below, or full gloom would leave no light to scatter. At a
    // gloom of 0 this whole function changes nothing.
    const Color scattered = sky.sunColor.Scaled(0.2f * gloom);
    const auto overcast = [&](Color light) {
        const Color sum{light.r + scattered.r, light.g + scattered.g, light.b + scattered.b};
        // At full night only 30% of the greying remains, so night light keeps most of its tint.
        return Lerp(sum, Greyed(sum), gloom * (1 - sky.night * 0.7f));
    };
    sky.skyLight = overcast(sky.skyLight);
    sky.groundLight = overcast(sky.groundLight).Scaled(1 - 0.25f * gloom);
    sky.sunColor = sky.sunColor.Scaled(1 - gloom);
    sky.sunDisc.a *= 1 - gloom;
    sky.stars *= 1 - gloom;

    // By day the grey keeps 15% of the horizon's own colour, at full night 60%. Rain darkens it
    // from 0.88 to 0.70. It must be mixed before the horizon is overwritten.
    const Color grey =
        Lerp(Greyed(sky.horizon), sky.horizon, 0.15f + 0.45f * sky.night).Scaled(0.88f - 0.18f * sky.rain);
    sky.horizon = Lerp(sky.horizon, grey, gloom);
    sky.zenith = Lerp(sky.zenith, grey.Scaled(0.85f), gloom);
    // Squared, so that light gloom hardly touches the clouds: 0.5 moves them only a quarter of the
    // way.
    sky.cloudColor = Lerp(sky.cloudColor, grey, gloom * gloom);
}

/// Fog hides the sky as it hides the hills.
void ApplyFog(Environment& sky) {
    constexpr float kCloudHeight = 200;
    const float hidden = sky.HazeAt(kCloudHeight);
    sky.zenith = Lerp(sky.zenith, sky.horizon, hidden);
    sky.cloudColor = Lerp(sky.cloudColor, sky.horizon, hidden);
}

}  // namespace

const Climate& Climate::Get() {
    const Ref<Climate> climate = Resources::Load<Climate>(kAssetName);
    // ClearSkyAt takes the front and back of the sky list without a check and relies on this one.
    if (!climate || climate->weatherTypes.empty() || climate->sky.empty()) {
        throw FatalError(fmt::format("{}.json must list at least one weather type and one sky", kAssetName));
    }
    return *climate;
}

Environment Climate::EnvironmentAt(float hour, const WeatherLook& weather) const {
    Environment environment = ClearSkyAt(hour);
    // The weather goes in before the two steps below: gloom reads the rain, and fog reads the haze
    // distance. Fog comes last because it blends towards the horizon that gloom has already
    // greyed.
    environment.cloudCover = weather.cloudCover;
    environment.hazeDistance = weather.hazeDistance;
    environment.rain = weather.rain;
    ApplyGloom(environment, weather.gloom);
    ApplyFog(environment);
    return environment;
}

Vec3 Climate::SunOrMoonAt(float hour) const {
    const float dayHours = sunsetHour - sunriseHour;
    // The sun also shows during twilight, when its angle is below 0 or above half a turn and its
    // height therefore negative.
    const bool sunShows = hour > sunriseHour - twilightHours && hour < sunsetHour + twilightHours;
    // The moon keeps to the middle of the same arc, so that it always stands high enough to light the streets.
    const float shareOfNight = Repeat(hour - sunsetHour, kHoursPerDay) / (kHoursPerDay - dayHours);
    // With sunrise at 6 and sunset at 18, the sun is at 0 at 6, a quarter turn at 12 and half a
    // turn at 18. At midnight half the night has passed, which puts the moon at a quarter turn
    // too. It stays between 18 and 162 degrees.
    const float angle = kPi * (sunShows ? (hour - sunriseHour) / dayHours : Lerp(0.1f, 0.9f, shareOfNight));
    const float tilt = noonElevation * kDegToRad;
    return {std::cos(angle), std::sin(angle) * std::sin(tilt), -std::sin(angle) * std::cos(tilt)};
}

Environment Climate::ClearSkyAt(float hour) const {
    // Finds the first key later than the hour, so the keys must be sorted by hour. Before the
    // first or after the last, the blend runs from the last key to the first.
    const auto next = std::ranges::upper_bound(sky, hour, {}, &SkyKey::hour);
    const SkyKey& from = next == sky.begin() ? sky.back() : *std::prev(next);
    const SkyKey& to = next == sky.end() ? sky.front() : *next;
    // Repeat carries the differences over midnight. Between keys at 21 and 5, the span is 8 hours,
    // so 23 gives 0.25 and 1 gives 0.5.
    const float t = InverseLerp(0, Repeat(to.hour - from.hour, kHoursPerDay), Repeat(hour - from.hour, kHoursPerDay));
    const auto blend = [&](auto SkyKey::*field) { return Lerp(from.*field, to.*field, t); };
    return {.sunDirection = SunOrMoonAt(hour),
            .sunColor = blend(&SkyKey::sunColor),
            .sunDisc = blend(&SkyKey::sunDisc),
            .skyLight = blend(&SkyKey::skyLight),
            .groundLight = blend(&SkyKey::groundLight),
            .zenith = blend(&SkyKey::zenith),
            .horizon = blend(&SkyKey::horizon),
            .cloudColor = blend(&SkyKey::cloudColor),
            .stars = blend(&SkyKey::stars),
            .night = blend(&SkyKey::night)};
}

void WeatherLook::Describe(TypeBuilder<WeatherLook>& type) {
    type.Field("cloudCover", &WeatherLook::cloudCover)
        .Field("gloom", &WeatherLook::gloom)
        .Field("hazeDistance", &WeatherLook::hazeDistance)
        .Field("rain", &WeatherLook::rain);
}

void WeatherType::Describe(TypeBuilder<WeatherType>& type) {
    type.Field("name", &WeatherType::name)
        .Field("likelihood", &WeatherType::likelihood)
        .Field("look", &WeatherType::look);
}

void SkyKey::Describe(TypeBuilder<SkyKey>& type) {
    type.Field("hour", &SkyKey::hour)
        .Field("zenith", &SkyKey::zenith)
        .Field("horizon", &SkyKey::horizon)
        .Field("cloudColor", &SkyKey::cloudColor)
        .Field("sunColor", &SkyKey::sunColor)
        .Field("sunDisc", &SkyKey::sunDisc)
        .Field("skyLight", &SkyKey::skyLight)
        .Field("groundLight", &SkyKey::groundLight)
        .Field("night", &SkyKey::night)
        .Field("stars", &SkyKey::stars);
}

void Climate::Describe(TypeBuilder<Climate>& type) {
    type.Field("startHour", &Climate::startHour)
        .Field("sunriseHour", &Climate::sunriseHour)
        .Field("sunsetHour", &Climate::sunsetHour)
        .Field("twilightHours", &Climate::twilightHours)
        .Field("noonElevation", &Climate::noonElevation)
        .Field("shortestSpell", &Climate::shortestSpell)
        .Field("longestSpell", &Climate::longestSpell)
        .Field("blendSeconds", &Climate::blendSeconds)
        .Field("dryingSeconds", &Climate::dryingSeconds)
        .Field("weatherTypes", &Climate::weatherTypes)
        .Field("sky", &Climate::sky);
}
