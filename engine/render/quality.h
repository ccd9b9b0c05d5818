#pragma once

#include <span>
#include <string_view>

struct QualityLevel {
    std::string_view name;
    /// Texels along a side of each of the sun's two shadow maps; 0 for no shadows.
    int shadowMapSize;
    /// How far from the camera shadows reach, in metres.
    float shadowDistance;
    /// Filters shadow edges more widely, at four times the cost.
    bool softShadows;
    /// Samples for each pixel; 1 for no anti-aliasing.
    int samples;
    /// Scales the distances at which renderers drop detail and vanish.
    float viewDistance;
};

namespace Quality {

/// From the fastest to the finest: "Low", "Medium", "High", "Ultra".
std::span<const QualityLevel> Levels();

/// Until one is set, the level that suits the driver.
int Level();
/// Clamped to the levels that there are.
void SetLevel(int level);
const QualityLevel& Current();

}  // namespace Quality
