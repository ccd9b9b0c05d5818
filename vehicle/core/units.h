#pragma once

/// The physics works in metres a second; everything that a driver reads or tunes is in km/h.
inline constexpr float kMpsToKmh = 3.6f;
