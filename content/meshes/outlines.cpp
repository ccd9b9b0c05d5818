/*
 * Computes flat outlines as plain lists of points, which the mesh shapes then raise, turn or loft.
 * Closed outlines don't repeat their first point, so loops over them wrap round by index. The
 * direction of travel matters to Offset, which moves sides to their right.
 */
#include "content/meshes/outlines.h"

namespace Outlines {
namespace {

// Travelling along +z, (0, 1), gives (1, 0), which is +x.
Vec2 RightOf(Vec2 from, Vec2 to) {
    const Vec3 along = Normalized(Lift(to - from));
    return {along.z, -along.x};
}

/// The point `reach` from a corner towards its neighbour, and at most half-way there.
Vec2 BackFrom(Vec2 corner, Vec2 neighbour, float reach) {
    // Stopping half-way keeps the curves of two neighbouring corners from crossing: on a side of
    // length 4, a reach of 3 goes only 2.
    return Lerp(corner, neighbour, std::min(0.5f, reach / glm::distance(corner, neighbour)));
}

}  // namespace

Outline Circle(Vec2 center, float radius, int sides) {
    Outline circle = Arc(center, radius, 0, 360, sides);
    // A full turn ends where it began, so the repeated point goes.
    circle.pop_back();
    return circle;
}

Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments) {
    Outline arc;
    for (int i = 0; i <= segments; ++i) {
        const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / segments) * kDegToRad;
        arc.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

Outline Corners(Rect area) { return {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}}; }

Outline Rounded(const Outline& outline, float reach, int segments, bool closed) {
    const size_t count = outline.size();
    Outline rounded;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        if (!closed && (i == 0 || i + 1 == count)) {
            rounded.push_back(corner);
            continue;
        }
        const Vec2 entry = BackFrom(corner, outline[(i + count - 1) % count], reach);
        const Vec2 exit = BackFrom(corner, outline[(i + 1) % count], reach);
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / segments;
            // Nested blends trace a quadratic curve that leaves along one side and arrives along
            // the other. At t = 0.5 it passes through (entry + 2 * corner + exit) / 4.
            const Vec2 point = Lerp(Lerp(entry, corner, t), Lerp(corner, exit, t), t);
            // Where curves meet half-way along a side, the exit of one is the entry of the next,
            // and is kept once.
            if (rounded.empty() || glm::distance(point, rounded.back()) > 1e-4f) rounded.push_back(point);
        }
    }
    return rounded;
}

Outline Offset(const Outline& outline, float distance, bool closed) {
    constexpr float kSharpestMitre = 0.2f;
    const size_t count = outline.size();
    Outline moved;
    for (size_t i = 0; i < count; ++i) {
        Vec2 before = RightOf(outline[(i + count - 1) % count], outline[i]);
        Vec2 after = RightOf(outline[i], outline[(i + 1) % count]);
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        // At a right angle the dot product is 0 and the mitre is the sum of both normals, so each
        // side moves by the full distance. The lower limit keeps sharp corners within about 3.2
        // times the distance and avoids dividing by zero where the path doubles back.
        const Vec2 mitre = (before + after) / std::max(kSharpestMitre, 1 + glm::dot(before, after));
        moved.push_back(outline[i] + mitre * distance);
    }
    return moved;
}

Outline Divided(const Outline& outline, float longestSide) {
    Outline divided;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // A side of 10 with a limit of 4 takes 3 steps of 3.33. Each side adds its start but not
        // its end, and one without length adds nothing.
        const int steps = static_cast<int>(std::ceil(glm::distance(outline[i], next) / longestSide));
        for (int step = 0; step < steps; ++step)
            divided.push_back(Lerp(outline[i], next, static_cast<float>(step) / steps));
    }
    return divided;
}

Points AtHeight(const Outline& outline, float y) {
    Points points;
    for (const Vec2 point : outline) points.push_back(Lift(point, y));
    return points;
}

}  // namespace Outlines
