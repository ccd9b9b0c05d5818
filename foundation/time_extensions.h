/*
 * Converts seconds to a TimeSpan in milliseconds. The float overload goes through the double one,
 * which checks for NaN and range; whole int seconds always fit the millisecond count and need no
 * check.
 */
#pragma once

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"

/// Halves of a millisecond round away from zero.
namespace Quillfen::Utilities::TimeExtensions {

using TimeSpan = std::chrono::milliseconds;

/// The longest span whose wall-clock ticks fit 64 bits.
inline constexpr TimeSpan kMaxTimeSpan{INT64_MAX / (WallClock::kTicksPerSecond / 1000)};

inline TimeSpan SecondsToTimeSpawn(double seconds) {
    // NaN compares false with everything, so it would slip past the range check and reach the
    // integer cast, which is undefined for it.
    if (std::isnan(seconds)) throw std::invalid_argument("seconds is not a number");
    // 0.0625 seconds gives 62.5 and becomes 63; -0.0625 becomes -63.
    const double milliseconds = std::round(seconds * 1000);
    if (std::abs(milliseconds) > static_cast<double>(kMaxTimeSpan.count()))
        throw std::overflow_error("the time span is too long");
    return TimeSpan(static_cast<int64_t>(milliseconds));
}

inline TimeSpan SecondsToTimeSpawn(int seconds) { return std::chrono::seconds(seconds); }
inline TimeSpan SecondsToTimeSpan(float seconds) { return SecondsToTimeSpawn(static_cast<double>(seconds)); }

}  // namespace Quillfen::Utilities::TimeExtensions
