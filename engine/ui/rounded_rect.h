#pragma once

#include "engine/ui/painter.h"

/// Builds the quads of a rounded rectangle from outlines that run parallel to its edge. Smooth edges, borders and
/// shadows are all bands between two outlines, so only the pixels that show something are filled, and with the plainest
/// shader.
class RoundedRect {
public:
    struct Outline {
        /// Positive outside the edge.
        float offset = 0;
        Color color;
        /// How far it is moved down.
        float drop = 0;
    };

    /// `pixel` is the size of one, and `reach` the largest offset in use: together they decide how fine the corners
    /// are.
    RoundedRect(Rect rect, float cornerRadius, float pixel, float reach);

    /// Fills the bands between successive outlines.
    void AddBands(std::initializer_list<Outline> outlines, std::vector<Painter::Quad>& quads) const;
    void AddInterior(const Outline& outline, std::vector<Painter::Quad>& quads) const;

    /// Negative inside.
    static float DistanceFromEdge(Rect rect, float cornerRadius, Vec2 point);

private:
    /// They run anticlockwise from the top of the right edge.
    DrawVertex Point(const Outline& outline, size_t index) const;

    Rect rect_;
    float radius_;
    std::vector<Vec2> normals_;
};
