#pragma once

#include "content/meshes/mesh_builder.h"

/// Flat shapes and paths to build meshes from. Angles run from +x towards the second axis.
namespace Outlines {

Outline Circle(Vec2 center, float radius, int sides);
/// Includes both ends.
Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments);
Outline Corners(Rect area);
/// Replaces each corner by a curve that starts up to `reach` before it. One segment makes a chamfer.
/// An open outline keeps its two ends.
Outline Rounded(const Outline& outline, float reach, int segments, bool closed = true);
/// Moves every side of an (x, z) outline to the right of its direction of travel.
Outline Offset(const Outline& outline, float distance, bool closed = true);
/// Adds points to a closed outline until no side is longer than that.
Outline Divided(const Outline& outline, float longestSide);
/// Lays an (x, z) outline at that height.
Points AtHeight(const Outline& outline, float y);

}  // namespace Outlines

/// The point above (x, z).
inline Vec3 Lift(Vec2 plan, float y = 0) { return {plan.x, y, plan.y}; }
/// The (x, z) of a point.
inline Vec2 Plan(Vec3 point) { return {point.x, point.z}; }

inline Rect Inset(Rect area, float margin) { return {area.min + margin, area.max - margin}; }
inline Rect RectAround(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
