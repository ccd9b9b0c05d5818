/*
 * Checks the game clock, the switching of weathers and the look of the sky that results from both.
 * Most tests spawn a WeatherSystem, let simulated time pass and read the shared
 * Environment::Current(). The last one asks Climate directly for the environment at a given hour,
 * with no system running.
 */
#include "engine/weather/weather_system.h"

#include <set>

#include "tests/support/engine_test.h"

namespace {

using WeatherTest = EngineTest;

TEST_F(WeatherTest, StartsOnAClearMorningAndTheClockWrapsAtMidnight) {
    WeatherSystem& weather = Spawn<WeatherSystem>();
    RunFor(2.5);
    EXPECT_EQ(weather.WeatherName(), "Clear");
    // The result fits a start at 9:00 and one game minute per second, with the half minute
    // dropped.
    EXPECT_EQ(std::pair(weather.Hour(), weather.Minute()), std::pair(9, 2));
    EXPECT_EQ(Environment::Current().Darkness(), 0);

    weather.SetHour(-1);
    weather.SetMinute(119);
    // Hour -1 becomes 23 and minute 119 becomes 59 without a carry into the hour, which would have
    // made it 0.
    EXPECT_EQ(std::pair(weather.Hour(), weather.Minute()), std::pair(23, 59));
    RunFor(1.1);
    EXPECT_EQ(std::pair(weather.Hour(), weather.Minute()), std::pair(0, 0));
    EXPECT_EQ(Environment::Current().night, 1);
}

TEST_F(WeatherTest, WeatherSetBeforeTheFirstFrameHoldsAtOnceAndLaterOnesBlendIn) {
    WeatherSystem& weather = Spawn<WeatherSystem>();
    // Without this the system could pick a weather of its own during the long waits below.
    weather.changesWeather = false;
    EXPECT_TRUE(weather.SetWeather("Rainy"));
    // Names are case-sensitive, and a refused name leaves the rain chosen above in place.
    EXPECT_FALSE(weather.SetWeather("clear"));
    RunFrames();
    const Environment& sky = Environment::Current();
    EXPECT_EQ(sky.rain, 1);

    weather.SetWeather("Clear");
    RunFor(1);
    EXPECT_THAT(sky.rain, testing::AllOf(testing::Gt(0.7f), testing::Lt(1)));
    ASSERT_TRUE(RunUntil([&] { return sky.rain == 0; }, 60));
    EXPECT_GT(sky.wetness, 0.2f) << "the ground dries after the rain has stopped";
    EXPECT_TRUE(RunUntil([&] { return sky.wetness == 0; }, 200));
}

TEST_F(WeatherTest, EveryWeatherComesByItself) {
    WeatherSystem& weather = Spawn<WeatherSystem>();
    weather.minutesPerSecond = 2000;
    std::set<std::string> seen;
    // At 2000 minutes per second the 30 second limit spans 60000 game minutes, over 41 days, in
    // which all four names have to turn up.
    EXPECT_TRUE(RunUntil([&] { return seen.insert(weather.WeatherName()), seen.size() == 4; }, 30));
}

TEST_F(WeatherTest, TheLightNeverJumpsAndIsNeverBlack) {
    const Climate& climate = Climate::Get();
    // Scaling the direction by the brightness lets the direction swing freely while the light is
    // dark, but not while it is bright.
    const auto sunlight = [](const Environment& sky) { return sky.sunDirection * Luminance(sky.sunColor); };
    for (const WeatherType& type : climate.weatherTypes) {
        // Starting just before midnight makes minute 0 a check of the wrap from one day to the
        // next.
        Environment before = climate.EnvironmentAt(23.99f, type.look);
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const Environment sky = climate.EnvironmentAt(static_cast<float>(minute) / 60, type.look);
            ASSERT_THAT(sunlight(sky), IsNear(sunlight(before), 0.02f)) << type.name << " at minute " << minute;
            ASSERT_THAT(sky.horizon.ToVec3(), IsNear(before.horizon.ToVec3(), 0.03f)) << minute;
            ASSERT_GT(Luminance(sky.skyLight), 0.25f) << type.name << " at minute " << minute;
            before = sky;
        }
    }
}

}  // namespace
