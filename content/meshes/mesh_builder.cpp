// The builder's state, and the faces that every shape comes down to. The solids are in mesh_solids.cpp.

#include "content/meshes/mesh_builder.h"

#include <numeric>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/outlines.h"

namespace {

/// The unit normal along an area vector, or zero for a face without area. Faces may be a millimetre across.
Vec3 FaceNormal(Vec3 area) {
    // The area vector of a right-angled triangle with sides of a millimetre is 1e-6 long, well
    // above the limit. Callers take the zero result as a sign to leave the face out.
    const float length = glm::length(area);
    return length > 1e-9f ? area / length : Vec3();
}

// Sums a fan of triangles around the first corner. Where a concave outline makes the fan overlap,
// the surplus triangles point the other way and cancel out. The length is twice the area: 2 for a
// unit square.
Vec3 AreaVector(std::span<const Vec3> corners) {
    Vec3 area;
    for (size_t i = 2; i < corners.size(); ++i)
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return area;
}

/// Whether the triangle at the `tip`th remaining corner turns the polygon's way and covers no other corner.
bool IsEar(std::span<const Vec3> corners, const std::vector<uint32_t>& left, size_t tip, Vec3 normal) {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero at
    // tip 0.
    const Vec3 a = corners[left[(tip + left.size() - 1) % left.size()]];
    const Vec3 b = corners[left[tip]];
    const Vec3 c = corners[left[(tip + 1) % left.size()]];
    const auto turn = [normal](Vec3 from, Vec3 to, Vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    // A straight corner gives 0 and an inward one a negative value, so neither is an ear. A corner
    // on the triangle's border counts as covered.
    return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec3 p = corners[index];
               // Compared by position and not by index, so an outline that visits the same point
               // twice does not block its own ears.
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

/// The quads between rows of points, and their normals.
class QuadGrid {
public:
    // Keeps a reference to the rows, which must outlive the grid, and takes the width from the
    // first, so all rows need that many points. Three rows of four points give two rows of quads,
    // with three columns, or four when wrapped.
    QuadGrid(const std::vector<Points>& rows, bool wrapped, bool flipped)
        : points_(rows),
          width_(static_cast<int>(rows[0].size())),
          rows_(static_cast<int>(rows.size()) - 1),
          columns_(wrapped ? width_ : width_ - 1),
          wrapped_(wrapped) {
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                // The cross product of the diagonals also works for a quad that is bent or has one
                // side shrunk to a point. It points along the row step crossed with the column
                // step, unless flipped.
                const Vec3 area = glm::cross(Point(row + 1, column + 1) - Point(row, column),
                                             Point(row, column + 1) - Point(row + 1, column));
                normals_.push_back(FaceNormal(flipped ? -area : area));
            }
        }
    }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // In a wrapped grid the column after the last one leads back to the first point.
    Vec3 Point(int row, int column) const { return points_[row].at(column % width_); }

    /// Zero beyond the edges.
    Vec3 Normal(int row, int column) const {
        // With 8 columns, -1 becomes 7 and 8 becomes 0, so normals blend across the seam.
        if (wrapped_) column = (column + columns_) % columns_;
        const bool inside = row >= 0 && row < rows_ && column >= 0 && column < columns_;
        return inside ? normals_[row * columns_ + column] : Vec3();
    }

    /// Blends the quads around a point that lie within the crease angle of `face`.
    Vec3 NormalAtPoint(int row, int column, Vec3 face, float creaseCosine) const {
        Vec3 sum;
        // Up to four quads meet at a point. Each counts equally, whatever its size, and those
        // beyond the edge or without area add nothing because their normal is zero.
        for (const Vec3 other :
             {Normal(row - 1, column - 1), Normal(row - 1, column), Normal(row, column - 1), Normal(row, column)}) {
            if (glm::dot(other, face) > creaseCosine) sum += other;
        }
        // When no normal passes, or those that pass cancel out, normalizing would divide by zero,
        // so the face's own normal stands in.
        return sum == Vec3() ? face : glm::normalize(sum);
    }

private:
    const std::vector<Points>& points_;
    int width_;
    int rows_;
    int columns_;
    bool wrapped_;
    Points normals_;
};

}  // namespace

// The saved copy is taken before the change and covers the whole state, so paint, slot and crease
// angle are in it as well as the matrix.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& transform) : builder_(builder), saved_(builder.state_) {
    State& state = builder.state_;
    // Multiplied on the right, so the new transform acts on points first and those of the
    // enclosing scopes after it.
    state.matrix *= transform;
    const glm::mat3 linear(state.matrix);
    // The inverse transpose keeps normals upright on their faces under uneven scale: stretching x
    // by 2 halves the x of a normal. A scale of zero on an axis has no inverse and must not be
    // used.
    state.normalMatrix = glm::transpose(glm::inverse(linear));
    // A scale of -1 on one axis gives a negative determinant, on two axes a positive one.
    // AddTriangle uses this to keep the winding right.
    state.mirrored = glm::determinant(linear) < 0;
}

MeshBuilder::Scope MeshBuilder::At(const Pose& pose) {
    // Rotates about the local origin first and then moves.
    return {*this, glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation)};
}

MeshBuilder::Scope MeshBuilder::Scaled(Vec3 scale) { return {*this, glm::scale(Mat4(1), scale)}; }

// Replaces the transform where At adds to it, so the moves, turns and scales of enclosing scopes
// no longer apply. The inverse transpose of a pure rotation is the rotation itself, which
// therefore serves for normals too.
MeshBuilder& MeshBuilder::MoveTo(const Pose& pose) {
    state_.normalMatrix = glm::mat3_cast(pose.rotation);
    state_.matrix = Mat4(state_.normalMatrix);
    state_.matrix[3] = Vec4(pose.position, 1);
    state_.mirrored = false;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    state_.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot) {
    state_.slot = slot;
    return *this;
}

// An angle of 0 gives flat faces in Skin. Triangle, Quad and Polygon are flat whatever the angle.
MeshBuilder& MeshBuilder::Smooth(float creaseDegrees) {
    state_.creaseDegrees = creaseDegrees;
    return *this;
}

// The front is the side that (b - a) x (c - a) points to. A triangle without area adds no vertices
// at all.
MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = FaceNormal(glm::cross(b - a, c - a));
    if (normal == Vec3()) return *this;
    const uint32_t first = AddVertex(a, normal, state_.color);
    AddVertex(b, normal, state_.color);
    AddVertex(c, normal, state_.color);
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

// Seen upright, the corners run lower left, upper left, upper right, lower right, and the
// texture's y grows downwards. The normal comes from the diagonals, so a quad with two equal
// corners still works.
MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
    const Vec3 normal = FaceNormal(glm::cross(c - a, d - b));
    if (normal == Vec3()) return *this;
    const uint32_t first = AddVertex(a, normal, state_.color, {uv.min.x, uv.max.y});
    AddVertex(b, normal, state_.color, uv.min);
    AddVertex(c, normal, state_.color, {uv.max.x, uv.min.y});
    AddVertex(d, normal, state_.color, uv.max);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return *this;
}

// The corners b and c take the far colour, while a and d keep the current paint.
MeshBuilder& MeshBuilder::Gradient(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color far) {
    const size_t first = data_.vertices.size();
    Quad(a, b, c, d);
    // Quad adds nothing for a face without area, and then there are no vertices to recolour.
    if (data_.vertices.size() > first) data_.vertices[first + 1].color = data_.vertices[first + 2].color = far;
    return *this;
}

// Cuts off one ear after another, so concave outlines work too. The corners should lie in one
// plane, as they share one normal. An outline of n corners gives at most n - 2 triangles.
MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> corners) {
    const Vec3 normal = FaceNormal(AreaVector(corners));
    if (normal == Vec3()) return *this;
    const auto first = static_cast<uint32_t>(data_.vertices.size());
    for (const Vec3 corner : corners) AddVertex(corner, normal, state_.color);

    std::vector<uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    // Counts the corners refused since the last cut. After a full round without an ear the loop
    // ends, so an outline that crosses itself cannot keep it running forever.
    for (size_t tip = 0, misses = 0; left.size() >= 3 && misses < left.size(); tip %= left.size()) {
        if (!IsEar(corners, left, tip, normal)) {
            ++tip;
            ++misses;
            continue;
        }
        AddTriangle(first + left[(tip + left.size() - 1) % left.size()], first + left[tip],
                    first + left[(tip + 1) % left.size()]);
        // The next corner moves into the place of the one removed, so tip stays as it is. The
        // remainder in the loop header brings it back to 0 when the last one was cut.
        left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
        misses = 0;
    }
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Rect uv) {
    // Someone who looks at it has +x on the left.
    const Vec3 left = kRight * size.x / 2.0f;
    const Vec3 up = kUp * size.y / 2.0f;
    // This order makes the panel face +z: at size 1 by 1 the diagonals are (-1, 1, 0) and (-1, -1,
    // 0), and their cross product is (0, 0, 2).
    return Quad(center + left - up, center + left + up, center - left + up, center - left - up, uv);
}

// The outline may run either way round, because Cap turns it to face up.
MeshBuilder& MeshBuilder::Floor(const Outline& outline, float y) {
    Cap(Outlines::AtHeight(outline, y), kUp);
    return *this;
}

MeshBuilder& MeshBuilder::Floor(Rect area, float y) {
    // Already in the order that faces up, as long as the area's min lies below its max.
    return Quad(Lift(area.min, y), {area.min.x, y, area.max.y}, Lift(area.max, y), {area.max.x, y, area.min.y});
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, Vec3 normal, float radius, int sides) {
    // Held in a variable so that the turn lasts until the floor has been added.
    const auto facing = At({center, FromToRotation(kUp, normal)});
    return Floor(Outlines::Circle({}, radius, sides), 0);
}

// Offsets the path in plan and gives both edges the height of their path point, so the width is
// measured level even on a slope. A width of 4 with an offset of 1 puts the edges at -1 and 3.
MeshBuilder& MeshBuilder::Ribbon(const Points& path, float width, float offset, bool closed) {
    Outline plan;
    for (const Vec3 point : path) plan.push_back(Plan(point));
    const Outline left = Outlines::Offset(plan, offset - width / 2, closed);
    const Outline right = Outlines::Offset(plan, offset + width / 2, closed);
    std::vector<Points> rows;
    for (size_t i = 0; i < path.size(); ++i) rows.push_back({Lift(left[i], path[i].y), Lift(right[i], path[i].y)});
    // Sheet joins neighbouring rows only, so a closed ribbon repeats its first row at the end.
    if (closed && !rows.empty()) rows.push_back(rows.front());
    // Keeps the smoothing from reaching what the caller adds next.
    const auto smooth = Push();
    return Smooth().Sheet(rows);
}

MeshBuilder& MeshBuilder::Sheet(const std::vector<Points>& rows, const QuadStyle& style) {
    Skin(rows, false, false, style);
    return *this;
}

// Places the other mesh by the current transform and multiplies its colours by the tint, not by
// the current paint. It must not be this builder's own data, which grows during the loop.
MeshBuilder& MeshBuilder::Append(const MeshData& other, Color tint) {
    const auto first = static_cast<uint32_t>(data_.vertices.size());
    for (const Vertex& vertex : other.vertices)
        AddVertex(vertex.position, vertex.normal, vertex.color * tint, vertex.uv);
    // The submeshes go to slots 0, 1, 2 and so on whatever slot is set, which is put back at the
    // end.
    const int ownSlot = state_.slot;
    state_.slot = 0;
    for (const std::vector<uint32_t>& indices : other.submeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
        }
        ++state_.slot;
    }
    return Slot(ownSlot);
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    // A built mesh lasts, often for the whole run: it keeps no room to grow.
    data_.vertices.shrink_to_fit();
    for (std::vector<uint32_t>& indices : data_.submeshes) indices.shrink_to_fit();
    // Leaves the builder empty and ready for another mesh, while its transform, paint and slot
    // stay as they are.
    return std::make_shared<Mesh>(std::exchange(data_, {}));
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv) {
    // The normal is made unit length again, because a scale changes it. It must not be zero, which
    // is why faces without area are dropped before they get here.
    data_.vertices.push_back(
        {state_.matrix * Vec4(position, 1), glm::normalize(state_.normalMatrix * normal), color, uv});
    return static_cast<uint32_t>(data_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto slot = static_cast<size_t>(state_.slot);
    // Using slot 2 first creates three submeshes, of which 0 and 1 stay empty. The slot must not
    // be negative.
    if (data_.submeshes.size() <= slot) data_.submeshes.resize(slot + 1);
    // Mirroring reverses the winding, and swapping two corners turns it back to agree with the
    // normal.
    if (state_.mirrored) std::swap(b, c);
    for (const uint32_t index : {a, b, c}) data_.submeshes[slot].push_back(index);
}

// Rows run along one direction of the surface and points along the other. A grid with fewer than
// two of either has no quads and adds nothing.
void MeshBuilder::Skin(const std::vector<Points>& rows, bool wrapped, bool flipped, const QuadStyle& style) {
    if (rows.size() < 2 || rows[0].size() < 2) return;
    const QuadGrid grid(rows, wrapped, flipped);
    const bool smooth = state_.creaseDegrees > 0;
    const float creaseCosine = std::cos(state_.creaseDegrees * kDegToRad);

    // Neighbouring quads share a vertex wherever they agree on its normal and colour.
    struct Made {
        Vec3 normal;
        Color color;
        uint32_t index = 0;
    };
    // One column more than there are quads, even when wrapped: with 8 columns, column 8 lies on
    // the point of column 0 but needs a vertex of its own, with 1 instead of 0 as its texture x.
    std::vector<Made> made(rows.size() * (grid.Columns() + 1));
    const auto corner = [&](int row, int column, Vec3 face) {
        const Vec3 normal = smooth ? grid.NormalAtPoint(row, column, face, creaseCosine) : face;
        Made& last = made[row * (grid.Columns() + 1) + column];
        // An unused entry has a zero normal, which no face has, so the first visit makes a vertex.
        // Only the latest vertex of a point is remembered, so a crease or a change of paint starts
        // a new one.
        if (last.normal != normal || last.color != state_.color) {
            // The texture's y runs from 1 at the first row to 0 at the last: row 1 of 4 gives
            // 0.75.
            const Vec2 uv = Vec2(column, grid.Rows() - row) / Vec2(grid.Columns(), grid.Rows());
            last = {normal, state_.color, AddVertex(grid.Point(row, column), normal, state_.color, uv)};
        }
        return last.index;
    };
    const auto triangle = [&](glm::ivec2 a, glm::ivec2 b, glm::ivec2 c, Vec3 face) {
        // The grid has already turned its normals round, and the winding has to follow.
        if (flipped) std::swap(b, c);
        const Vec3 origin = grid.Point(a.x, a.y);
        // Where a side of the quad has shrunk to a point, as at the tip of a cone, one triangle
        // has no area and the other is kept.
        if (FaceNormal(glm::cross(grid.Point(b.x, b.y) - origin, grid.Point(c.x, c.y) - origin)) == Vec3()) return;
        const std::array indices{corner(a.x, a.y, face), corner(b.x, b.y, face), corner(c.x, c.y, face)};
        AddTriangle(indices[0], indices[1], indices[2]);
    };

    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            const Vec3 face = grid.Normal(row, column);
            // The style is asked before the corners are made, and they read the paint afterwards,
            // so a style that changes the paint colours its own quad.
            if (face == Vec3() || (style && !style(row, column))) continue;
            triangle({row, column}, {row + 1, column}, {row + 1, column + 1}, face);
            triangle({row, column}, {row + 1, column + 1}, {row, column + 1}, face);
        }
    }
}

// Takes the corners by value, since it may reverse them to face outwards.
void MeshBuilder::Cap(Points corners, Vec3 outwards) {
    if (glm::dot(AreaVector(corners), outwards) < 0) std::ranges::reverse(corners);
    Polygon(corners);
}
