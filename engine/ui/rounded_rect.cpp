/*
 * Turns a rounded rectangle into quads by walking a ring of unit normals, a quarter of them for
 * each corner. The constructor fixes the number of normals, so points with the same index on two
 * outlines match up and can be joined into bands. `AddInterior` fills an outline with slices, and
 * `DistanceFromEdge` needs no ring at all.
 */
#include "engine/ui/rounded_rect.h"

namespace {

constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// Limits the radius to half the shorter side: a rectangle of 100 by 20 with a radius of 50 gets
// 10. A negative radius becomes 0.
float FittingRadius(Rect rect, float radius) {
    return std::max(std::min({radius, rect.Size().x / 2, rect.Size().y / 2}), 0.0f);
}

/// Enough that a chord strays from its arc by about a sixth of a pixel.
int SegmentsPerCorner(float radiusInPixels) {
    // A radius of 16 pixels gives 1.35 * 4 = 5.4, so 6 segments.
    return static_cast<int>(std::clamp(std::ceil(1.35f * std::sqrt(radiusInPixels)), 1.0f, 32.0f));
}

}  // namespace

RoundedRect::RoundedRect(Rect rect, float cornerRadius, float pixel, float reach)
    : rect_(rect), radius_(FittingRadius(rect, cornerRadius)) {
    // An outline far outside the edge has larger corners than the rectangle itself, so the larger
    // of the two sets the detail.
    const int segments = SegmentsPerCorner(std::max(radius_, reach) / pixel);
    for (int i = 0; i <= segments; ++i) {
        const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
        normals_.emplace_back(std::cos(angle), std::sin(angle));
    }
    // Each normal is an earlier one turned by 90 degrees, one quarter further back in the list.
    // Both ends of a quarter are kept, so neighbouring corners share a direction but not a point.
    for (int i = 0; i < 3 * (segments + 1); ++i) normals_.push_back({-normals_[i].y, normals_[i].x});
}

DrawVertex RoundedRect::Point(const Outline& outline, size_t index) const {
    const float radius = std::max(radius_ + outline.offset, 0.0f);
    // Once an inward offset uses up the radius, the corner turns sharp and moves inwards: for 100
    // by 40 with a radius of 8, an offset of -10 gives a radius of 0 and corners at (40, 10) from
    // the centre.
    const Vec2 toCornerCenter = glm::max(rect_.Size() / 2.0f + outline.offset - radius, 0.0f);
    const Vec2 point =
        rect_.Center() + kCorners[index * 4 / normals_.size()] * toCornerCenter + normals_[index] * radius;
    return {.position = {point.x, point.y - outline.drop, 0}, .color = outline.color};
}

void RoundedRect::AddBands(std::initializer_list<Outline> outlines, std::vector<Painter::Quad>& quads) const {
    for (const Outline* outer = outlines.begin(); outer + 1 < outlines.end(); ++outer) {
        const Outline* inner = outer + 1;
        if (inner->offset >= outer->offset) continue;
        // Starting from the last point closes the ring with the first quad.
        DrawVertex lastOuter = Point(*outer, normals_.size() - 1);
        DrawVertex lastInner = Point(*inner, normals_.size() - 1);
        for (size_t i = 0; i < normals_.size(); ++i) {
            const Painter::Quad& quad =
                quads.emplace_back(Painter::Quad{lastOuter, Point(*outer, i), Point(*inner, i), lastInner});
            lastOuter = quad[1];
            lastInner = quad[2];
        }
    }
}

void RoundedRect::AddInterior(const Outline& outline, std::vector<Painter::Quad>& quads) const {
    // Level slices from the top down, which leave the bulk of a panel to a single quad.
    const size_t count = normals_.size();
    // The left index runs down from the top left corner while the right one runs back from the top
    // right, wrapping past 0. With 8 points, the three slices span the pairs (2, 1) to (3, 0), (3,
    // 0) to (4, 7) and (4, 7) to (5, 6).
    for (size_t slice = 0; slice + 1 < count / 2; ++slice) {
        const size_t left = count / 4 + slice;
        const size_t right = count + count / 4 - 1 - slice;
        quads.push_back({Point(outline, left), Point(outline, left + 1), Point(outline, (right - 1) % count),
                         Point(outline, right % count)});
    }
}

float RoundedRect::DistanceFromEdge(Rect rect, float cornerRadius, Vec2 point) {
    const float radius = FittingRadius(rect, cornerRadius);
    // Measured from the inner rectangle that joins the corner centres. For 100 by 40 with a radius
    // of 8, the middle gives (-42, -12), so 0 - 12 - 8 = -20.
    const Vec2 beyond = glm::abs(point - rect.Center()) - (rect.Size() / 2.0f - radius);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}
