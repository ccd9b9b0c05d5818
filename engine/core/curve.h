#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/type_builder.h"

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< Slope on arrival, in value per unit of time.
    float outTangent = 0;

    static void Describe(TypeBuilder<Keyframe>& type);
};

/// A cubic Hermite curve through keyframes, flat before the first and after the last.
struct Curve {
    std::vector<Keyframe> keys;  ///< In order of time.

    /// Straight lines through (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points);

    /// 0 without keys.
    float Evaluate(float time) const;

    static void Describe(TypeBuilder<Curve>& type);
};
