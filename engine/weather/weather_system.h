#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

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
