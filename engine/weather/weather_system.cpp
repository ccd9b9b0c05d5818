/*
 * Runs the clock and the weather, and publishes the resulting environment. Each frame moves the
 * clock on, starts a new spell when the old one runs out, eases the look towards the current
 * weather and writes the shared Environment. Spells run on clock minutes, while blending and
 * drying run on game time. Disabling resets the shared environment to its defaults.
 */
#include "engine/weather/weather_system.h"

#include <fmt/format.h>

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

WeatherLook Blended(const WeatherLook& from, const WeatherLook& to, float t) {
    // It is the haze's density that the eye sees change, not its distance.
    return {Lerp(from.cloudCover, to.cloudCover, t), Lerp(from.gloom, to.gloom, t),
            1 / Lerp(1 / from.hazeDistance, 1 / to.hazeDistance, t), Lerp(from.rain, to.rain, t)};
}

/// An approach never quite arrives, and ground that is ever so slightly wet costs as much to draw as any.
float UnlessNegligible(float share) { return share < 0.02f ? 0 : share; }

}  // namespace

WeatherSystem::WeatherSystem()
    : weatherTypes(Climate::Get().weatherTypes), minuteOfDay_(Climate::Get().startHour * kMinutesPerHour) {}

int WeatherSystem::Hour() const { return static_cast<int>(minuteOfDay_) / kMinutesPerHour; }

int WeatherSystem::Minute() const { return static_cast<int>(minuteOfDay_) % kMinutesPerHour; }

// Keeps the minute but drops its fraction. An hour of 25 wraps to 1.
void WeatherSystem::SetHour(int hour) { minuteOfDay_ = WrapIndex(hour, kHoursPerDay) * kMinutesPerHour + Minute(); }

void WeatherSystem::SetMinute(int minute) {
    // Wraps without a carry: 75 becomes minute 15 of the same hour.
    minuteOfDay_ = Hour() * kMinutesPerHour + WrapIndex(minute, kMinutesPerHour);
}

bool WeatherSystem::SetWeather(const std::string& name) {
    const auto type = std::ranges::find(weatherTypes, name, &WeatherType::name);
    if (type == weatherTypes.end()) return false;
    // Only the target changes here. The look follows over the next frames.
    BeginSpell(type - weatherTypes.begin());
    return true;
}

void WeatherSystem::OnStart() {
    // Must come before BeginSpell, which draws the length from this stream.
    random_ = RandomStream(Random::Shared().Bits());
    BeginSpell(current_);
    // Set outright, so the first frame shows the weather in full and, if it rains, wet ground.
    look_ = CurrentWeather().look;
    wetness_ = look_.rain;
}

void WeatherSystem::OnFrame() {
    const float minutes = std::max(minutesPerSecond, 0.0f) * Time::Delta();
    minuteOfDay_ = std::fmod(minuteOfDay_ + minutes, kHoursPerDay * kMinutesPerHour);
    // With changesWeather off the countdown stands still, and it resumes where it was.
    if (changesWeather) spellMinutesLeft_ -= minutes;
    if (spellMinutesLeft_ < 0) BeginSpell(DrawNextWeather());

    const Climate& climate = Climate::Get();
    look_ = Blended(look_, CurrentWeather().look, ApproachFactor(1 / climate.blendSeconds, Time::Delta()));
    // The ground gets wet as fast as the rain grows, but dries slowly.
    wetness_ = std::max(look_.rain, Lerp(wetness_, 0, ApproachFactor(1 / climate.dryingSeconds, Time::Delta())));
    Publish();
}

void WeatherSystem::OnDisable() { Environment::Current() = {}; }

void WeatherSystem::BeginSpell(size_t type) {
    current_ = type;
    spellMinutesLeft_ = random_.Range(Climate::Get().shortestSpell, Climate::Get().longestSpell);
}

size_t WeatherSystem::DrawNextWeather() {
    size_t drawn = current_;
    float total = 0;
    for (size_t type = 0; type < weatherTypes.size(); ++type) {
        if (type == current_) continue;
        total += weatherTypes[type].likelihood;
        // Each candidate replaces the one before with a chance of its weight over the total so
        // far. Weights 1 and 3 give the first a certain pick, then the second a 3 in 4 chance to
        // replace it. With no other type to draw, the current one stays.
        if (random_.Range(0.0f, total) < weatherTypes[type].likelihood) drawn = type;
    }
    return drawn;
}

void WeatherSystem::Publish() const {
    Environment& environment = Environment::Current();
    environment = Climate::Get().EnvironmentAt(static_cast<float>(minuteOfDay_ / kMinutesPerHour), look_);
    // Overrides the rain after the sky is computed, so the gloom still uses the exact value.
    environment.rain = UnlessNegligible(look_.rain);
    environment.wetness = UnlessNegligible(wetness_);
}

void WeatherSystem::Describe(TypeBuilder<WeatherSystem>& type) {
    // SetWeather only returns false for an unknown name, so the field's setter turns that into an
    // exception.
    const auto setWeather = [](WeatherSystem& system, const std::string& name) {
        if (!system.SetWeather(name)) throw std::invalid_argument(fmt::format("there is no weather named {}", name));
    };
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("weatherTypes", &WeatherSystem::weatherTypes)
        .Field("minutesPerSecond", &WeatherSystem::minutesPerSecond)
        .Field("changesWeather", &WeatherSystem::changesWeather)
        .Field("Hour", &WeatherSystem::Hour, &WeatherSystem::SetHour)
        .Field("Minute", &WeatherSystem::Minute, &WeatherSystem::SetMinute)
        .Field("WeatherName", &WeatherSystem::WeatherName, setWeather);
}
