#pragma once

#include <functional>
#include <span>

#include "engine/render/mesh.h"

using Outline = std::vector<Vec2>;
using Points = std::vector<Vec3>;

/// Which ends of a tube-like shape are closed: the one at its start, or bottom, and the one at its end, or top.
enum class Caps { None, Start, End, Both };

/// Collects vertex-coloured geometry. Shapes take the current transform, colour, slot and smoothing:
///
///     MeshBuilder mesh;
///     mesh.Paint(Palette::kBrick).Block({0, 0, 0}, {8, 3, 6});
///     for (const float side : {-1.0f, 1.0f}) {
///         const auto mirrored = mesh.Scaled({side, 1, 1});
///         mesh.Paint(Palette::kSteel).Smooth().Cylinder({3, 3, 0}, {3, 5, 0}, 0.2f);
///     }
///
/// Loose faces are seen from the side where their corners run clockwise. Solids face outwards whichever way their
/// outlines run, and mirroring keeps all faces right. Faces without area are left out.
class MeshBuilder {
    struct State {
        Mat4 matrix{1};
        glm::mat3 normalMatrix{1};
        bool mirrored = false;
        Color color = kWhite;
        int slot = 0;
        float creaseDegrees = 0;
    };

public:
    /// Restores the transform, colour, slot and smoothing when it ends.
    class [[nodiscard]] Scope {
    public:
        ~Scope() { builder_.state_ = saved_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class MeshBuilder;
        Scope(MeshBuilder& builder, const Mat4& transform);

        MeshBuilder& builder_;
        State saved_;
    };

    /// Called before each quad of a sheet or loft, to choose its colour and slot. False leaves a hole.
    using QuadStyle = std::function<bool(int row, int column)>;

    Scope Push() { return {*this, Mat4(1)}; }
    Scope At(Vec3 position, float yawDegrees = 0) { return At({position, AngleAxis(yawDegrees, kUp)}); }
    Scope At(const Pose& pose);
    Scope Scaled(Vec3 scale);

    /// Replaces the transform, where the scopes add to it.
    MeshBuilder& MoveTo(const Pose& pose);
    MeshBuilder& Paint(Color color);
    /// The submesh, and so the renderer's material, that shapes go to.
    MeshBuilder& Slot(int slot);
    /// Curved shapes are shaded smoothly across edges that bend by less than this.
    MeshBuilder& Smooth(float creaseDegrees = 50);
    MeshBuilder& Flat() { return Smooth(0); }

    // Faces.

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Texture coordinates span `uv`, with `a` at the bottom left and `b` at the top left.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}});
    /// Fades from the current colour along a-d to `far` along b-c.
    MeshBuilder& Gradient(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color far);
    /// Flat, and may be concave.
    MeshBuilder& Polygon(std::span<const Vec3> corners);
    MeshBuilder& Polygon(std::initializer_list<Vec3> corners) { return Polygon(std::span(corners)); }
    /// An upright rectangle of that width and height that faces +z.
    MeshBuilder& Panel(Vec3 center, Vec2 size, Rect uv = {{0, 0}, {1, 1}});
    /// Level and facing up; the outline or rectangle is in (x, z).
    MeshBuilder& Floor(const Outline& outline, float y);
    MeshBuilder& Floor(Rect area, float y);
    MeshBuilder& Disc(Vec3 center, Vec3 normal, float radius, int sides = 12);
    /// An upward-facing band along a path; `offset` moves it to the right of the direction of travel.
    MeshBuilder& Ribbon(const Points& path, float width, float offset = 0, bool closed = false);
    /// A surface through rows of equally many points. From its front, rows go upwards and each runs left to right.
    MeshBuilder& Sheet(const std::vector<Points>& rows, const QuadStyle& style = {});

    // Solids.

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// A box that stands on `base`, the middle of its underside, which is left out.
    MeshBuilder& Block(Vec3 base, Vec3 size);
    /// A box with every edge cut off by `bevel`; when smooth, it looks rounded.
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
    /// A bar between two points, of that width and height.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
    /// Raises an (x, z) outline.
    MeshBuilder& Prism(const Outline& outline, float bottom, float top, Caps caps = Caps::End);
    /// Draws a side view, in (z, y), out along x.
    MeshBuilder& ExtrudeX(const Outline& profile, float left, float right, Caps caps = Caps::Both);
    /// Draws a front view, in (x, y), out along z.
    MeshBuilder& ExtrudeZ(const Outline& profile, float back, float front, Caps caps = Caps::Both);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8, Caps caps = Caps::Both);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8, Caps caps = Caps::Both);
    /// Turns a (radius, y) profile about the y axis through `origin`. Where the profile rises, it faces outwards.
    MeshBuilder& Lathe(Vec3 origin, const Outline& profile, int sides = 12, const QuadStyle& style = {});
    /// An ellipsoid with half as many bands as sides.
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, int sides = 8);
    /// A round pipe along a path.
    MeshBuilder& Tube(const Points& path, float radius, int sides = 6, bool closed = false);
    /// A skin over closed rings of equally many points.
    MeshBuilder& Loft(const std::vector<Points>& rings, Caps caps = Caps::Both, const QuadStyle& style = {});

    /// Adds finished geometry, in its own slots, with its colours multiplied by `tint`.
    MeshBuilder& Append(const MeshData& other, Color tint = kWhite);

    const MeshData& Data() const { return data_; }
    bool IsEmpty() const { return data_.vertices.empty(); }
    /// Hands the geometry over and leaves the builder empty.
    std::shared_ptr<Mesh> Build();

private:
    uint32_t AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// `flipped` turns the front to the other side; `wrapped` joins each row's last point to its first.
    void Skin(const std::vector<Points>& rows, bool wrapped, bool flipped, const QuadStyle& style);
    /// A polygon that faces the side that `outwards` points to.
    void Cap(Points corners, Vec3 outwards);

    MeshData data_;
    State state_;
};
