/*
 * Replaces single components of vectors and measures paths through points. The setters work on a
 * copy and leave the caller's vector alone, so their result has to be used.
 */
#pragma once

#include <span>

#include "engine/core/math.h"

namespace Quillfen::Utilities::VectorExtensions {

[[nodiscard]] inline Vec3 SetX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
[[nodiscard]] inline Vec3 SetY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
[[nodiscard]] inline Vec3 SetZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
[[nodiscard]] inline Vec2 SetX(Vec2 vector, float x) { return {x, vector.y}; }
[[nodiscard]] inline Vec2 SetY(Vec2 vector, float y) { return {vector.x, y}; }

/// Of the path through the points.
inline float CalculateLength(std::span<const Vec3> points) {
    float length = 0;
    // Starts at 1 to pair each point with the one before, so an empty span or a lone point gives
    // 0. The path is not closed.
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace Quillfen::Utilities::VectorExtensions
