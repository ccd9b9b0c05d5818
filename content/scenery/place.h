#pragma once

#include <string>

#include "engine/core/color.h"

/// A named piece of level ground that holds something to do.
struct Place {
    std::string name;  ///< As on its sign.
    Color accent;
    /// The middle of the plot, on the ground, with +z towards its street.
    Pose pose;
    /// The length of its frontage, and its depth.
    Vec2 size;

    /// A world pose from metres to the right of the middle and towards the street.
    Pose Spot(float x, float z, float yawDegrees = 0) const {
        return pose * Pose{{x, 0, z}, AngleAxis(yawDegrees, kUp)};
    }
};

/// A box for a trigger, which stands on its pose.
struct Zone {
    Pose pose;
    Vec3 size;
};

struct FuelStationPlan : Place {
    static constexpr Vec2 kSize{40, 30};

    /// Between the two pump islands; cars pass through it along its z.
    Zone RefuelArea() const { return {Spot(0, 4, 90), {7, 3, 10}}; }
};
