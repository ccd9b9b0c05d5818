/*
 * Builds closed shapes from flat faces and rings of points. Boxes lay their faces directly, while
 * prisms, extrusions, cones and pipes become rings that go through Loft, which works out the
 * facing, adds the caps and leaves the sides to Skin. Lathe calls Skin without that check, so the
 * direction of its profile decides which side is the front. Shapes built in a frame of their own
 * hold a Scope until they return, which then gives the caller's transform back.
 */
#include <numeric>

#include "content/meshes/mesh_builder.h"
#include "content/meshes/outlines.h"

namespace {

Vec3 Centroid(const Points& points) {
    return std::accumulate(points.begin(), points.end(), Vec3()) / static_cast<float>(points.size());
}

/// Whether quads laid over these rings in a sheet's order would face the rings' middles.
bool FacesInwards(const std::vector<Points>& rings) {
    // Each quad votes with the cross product of its diagonals, which points out of its front and
    // is twice as long as its area. Summing the votes lets a concave outline, where some quads do
    // face the middle, go by its larger share. A sum of zero counts as outwards.
    float outwards = 0;
    for (size_t row = 0; row + 1 < rings.size(); ++row) {
        const Points& low = rings[row];
        const Points& high = rings[row + 1];
        const Vec3 middle = (Centroid(low) + Centroid(high)) / 2.0f;
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            // The checked at() comes before the plain indexing below, so a ring shorter than the
            // one before it throws instead of being read past its end.
            const Vec3 center = (low[i] + low[next] + high.at(i) + high.at(next)) / 4.0f;
            outwards += glm::dot(glm::cross(high[next] - low[i], low[next] - high[i]), center - middle);
        }
    }
    return outwards < 0;
}

/// Stands an outline across the z axis of `frame`.
Points Across(const Outline& outline, const Pose& frame) {
    Points ring;
    for (const Vec2 point : outline) ring.push_back(frame.TransformPoint({point, 0}));
    return ring;
}

/// Turns +z along a direction, which may be straight up or down.
Quat Along(Vec3 direction) {
    // An up vector parallel to the direction would leave the turn undefined, so within about 0.8
    // degrees of vertical kForward takes its place.
    const bool upright = std::abs(Normalized(direction).y) > 0.9999f;
    return LookRotation(direction, upright ? kForward : kUp);
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    const Vec3 low = center - size / 2.0f;
    const Vec3 high = center + size / 2.0f;
    Block({center.x, low.y, center.z}, size);
    // Block leaves out the underside; these corners run clockwise as seen from below.
    return Quad(low, {high.x, low.y, low.z}, {high.x, low.y, high.z}, {low.x, low.y, high.z});
}

MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size) {
    const Rect area = RectAround(Plan(base), Plan(size));
    const float top = base.y + size.y;
    const std::array<Vec2, 4> corners{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 left = corners[i];
        const Vec2 right = corners[(i + 1) % corners.size()];
        Quad(Lift(left, base.y), Lift(left, top), Lift(right, top), Lift(right, base.y));
    }
    return Floor(area, top);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // A bevel beyond half the size is cut to that half. With a half size of 2 and a bevel of 0.5
    // the core is 1.5, so a point on the +x side lies at x = 1.5 + 0.5 = 2, but only at 1.5 along
    // y.
    const Vec3 core = glm::max(half - bevel, Vec3());
    const bool smooth = state_.creaseDegrees > 0;

    // Each of the 24 points belongs to a corner of the box and lies on the side across one axis.
    struct Point {
        Vec3 corner;
        int axis;
    };
    const auto face = [&](const std::vector<Point>& points) {
        Points positions;
        Points sides;
        for (const auto& [corner, axis] : points) {
            sides.emplace_back()[axis] = corner[axis];
            positions.push_back(center + corner * core + sides.back() * (half - core));
        }
        const size_t first = data_.vertices.size();
        // The lists below come in either winding. The cross product points out of the front, so a
        // negative result means that the face looks inwards. Both lists turn round together to
        // keep each position with its side.
        const Vec3 area = glm::cross(positions[1] - positions[0], positions[2] - positions[0]);
        if (glm::dot(area, Centroid(sides)) < 0) {
            std::ranges::reverse(positions);
            std::ranges::reverse(sides);
        }
        Polygon(positions);
        // Normals of the box's sides keep the flat faces flat and let the bevels blend between
        // them. Pairing by i - first relies on Polygon appending one vertex per corner, in order.
        for (size_t i = first; smooth && i < data_.vertices.size(); ++i) {
            data_.vertices[i].normal = glm::normalize(state_.normalMatrix * sides[i - first]);
        }
    };

    for (int u = 0; u < 3; ++u) {
        const int v = (u + 1) % 3;
        const auto corner = [&](float alongU, float alongV, float alongW) {
            Vec3 signs(alongW);
            signs[u] = alongU;
            signs[v] = alongV;
            return signs;
        };
        for (const float a : {-1.0f, 1.0f}) {
            face({{corner(a, -1, -1), u}, {corner(a, -1, 1), u}, {corner(a, 1, 1), u}, {corner(a, 1, -1), u}});
            for (const float b : {-1.0f, 1.0f}) {
                // A strip along the third axis joins side u to side v. Three choices of u with
                // four pairs of signs make the 12 edges.
                face({{corner(a, b, -1), u}, {corner(a, b, 1), u}, {corner(a, b, 1), v}, {corner(a, b, -1), v}});
            }
        }
    }
    for (int bits = 0; bits < 8; ++bits) {
        const Vec3 corner(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        face({{corner, 0}, {corner, 1}, {corner, 2}});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    // The scope needs a name: a temporary would end with this statement and restore the old
    // transform before Box runs.
    const auto along = At({(from + to) / 2.0f, Along(to - from)});
    return Box({}, {section, glm::distance(from, to)});
}

MeshBuilder& MeshBuilder::Prism(const Outline& outline, float bottom, float top, Caps caps) {
    return Loft({Outlines::AtHeight(outline, bottom), Outlines::AtHeight(outline, top)}, caps);
}

MeshBuilder& MeshBuilder::ExtrudeX(const Outline& profile, float left, float right, Caps caps) {
    std::vector<Points> rings(2);
    // Swapping the axes can reverse the winding, and `left` may exceed `right`; Loft's facing
    // check covers both.
    for (const Vec2 point : profile) {
        rings[0].emplace_back(left, point.y, point.x);
        rings[1].emplace_back(right, point.y, point.x);
    }
    return Loft(rings, caps);
}

MeshBuilder& MeshBuilder::ExtrudeZ(const Outline& profile, float back, float front, Caps caps) {
    return Loft({Across(profile, {kForward * back}), Across(profile, {kForward * front})}, caps);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Caps caps) {
    return Cone(from, to, radius, radius, sides, caps);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Caps caps) {
    // Sharing one rotation puts point i of one ring straight across from point i of the other, so
    // the sides don't twist.
    const Quat along = Along(to - from);
    return Loft({Across(Outlines::Circle({}, fromRadius, sides), {from, along}),
                 Across(Outlines::Circle({}, toRadius, sides), {to, along})},
                caps);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 origin, const Outline& profile, int sides, const QuadStyle& style) {
    std::vector<Points> rings;
    for (const Vec2 point : profile) {
        rings.push_back(Outlines::AtHeight(Outlines::Circle(Plan(origin), point.x, sides), origin.y + point.y));
    }
    Skin(rings, true, false, style);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, int sides) {
    Outline profile = Outlines::Arc({}, 1, -90, 90, std::max(2, sides / 2));
    // The cosine of 90 degrees isn't exactly zero in floats, so the poles are moved onto the axis
    // to close the surface.
    profile.front().x = profile.back().x = 0;
    const auto placed = At(center);
    const auto stretched = Scaled(radii);
    return Lathe({}, profile, sides);
}

MeshBuilder& MeshBuilder::Tube(const Points& path, float radius, int sides, bool closed) {
    const size_t count = path.size();
    if (count < 2) return *this;
    const Outline section = Outlines::Circle({}, radius, sides);
    std::vector<Points> rings;
    Quat frame = Along(path[1] - path[0]);
    for (size_t i = 0; i < count; ++i) {
        // An open end stands in for its missing neighbour, and the zero difference must then
        // normalise to zero to add no direction. Elsewhere the sum halves the bend: from +z into
        // +x it is (1, 0, 1), which sets the ring at 45 degrees.
        const Vec3 before = closed || i > 0 ? path[(i + count - 1) % count] : path[i];
        const Vec3 after = closed || i + 1 < count ? path[(i + 1) % count] : path[i];
        // Carrying the frame along by the smallest turn keeps the pipe from twisting.
        frame = FromToRotation(frame * kForward, Normalized(path[i] - before) + Normalized(after - path[i])) * frame;
        rings.push_back(Across(section, {path[i], frame}));
    }
    // The frame may come back from a loop turned about the path, so the first ring is repeated to
    // make the ends meet exactly.
    if (closed) rings.push_back(rings.front());
    return Loft(rings, closed ? Caps::None : Caps::Both);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Points>& rings, Caps caps, const QuadStyle& style) {
    if (rings.size() < 2) return *this;
    const bool flipped = FacesInwards(rings);
    // The caps go first, while the colour and slot are still the caller's own.
    const auto cap = [this](Points ring, bool reversed) {
        if (reversed) std::ranges::reverse(ring);
        Polygon(ring);
    };
    // Unflipped, the first ring already runs clockwise as seen from beyond the start, and only the
    // last one needs reversing.
    if (caps == Caps::Start || caps == Caps::Both) cap(rings.front(), flipped);
    if (caps == Caps::End || caps == Caps::Both) cap(rings.back(), !flipped);
    Skin(rings, true, flipped, style);
    return *this;
}
