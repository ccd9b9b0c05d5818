#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/weather/climate.h"

/// Runs the time of day and the weather, and writes them into the `Environment`. It starts from whatever hour, minute
/// and weather it holds at its first frame; later changes of weather blend in. As made, it holds a clear morning.
class WeatherSystem final : public Component {
public:
    /// "Clear", "Cloudy", "Rainy" and "Foggy", from assets/weather.json.
    std::vector<WeatherType> weatherTypes;
    /// Minutes on the clock for each second of game time; 0 stops it.
    float minutesPerSecond = 1;
    /// Whether the weather changes by itself.
    bool changesWeather = true;

    WeatherSystem();

    /// 0 to 23, and 0 to 59. Values outside wrap around.
    int Hour() const;
    int Minute() const;
    void SetHour(int hour);
    void SetMinute(int minute);

    const WeatherType& CurrentWeather() const { return weatherTypes.at(current_); }
    const std::string& WeatherName() const { return CurrentWeather().name; }
    /// Takes the first type of exactly that name. False, with nothing changed, if there is none.
    bool SetWeather(const std::string& name);

    static void Describe(TypeBuilder<WeatherSystem>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void BeginSpell(size_t type);
    size_t DrawNextWeather();
    void Publish() const;

    double minuteOfDay_ = 0;
    size_t current_ = 0;
    float spellMinutesLeft_ = 0;
    WeatherLook look_;
    float wetness_ = 0;
    RandomStream random_{0};
};
