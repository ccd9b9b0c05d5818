/*
 * Holds one environment per run and derives darkness and haze from it.
 */
#include "engine/render/environment.h"

#include "engine/core/per_run.h"

Environment& Environment::Current() {
    static PerRun<Environment> current;
    return *current;
}

float Environment::Darkness() const {
    constexpr float kDaylight = 0.78f;
    constexpr float kTwilight = 0.42f;
    return InverseLerp(kDaylight, kTwilight, Luminance(skyLight) + Luminance(sunColor) / 2);
}

float Environment::HazeAt(float distance) const {
    // With a haze distance of 900, 300 m hides 0.1 and 900 m hides 0.5.
    return distance * distance / (distance * distance + hazeDistance * hazeDistance);
}
