#pragma once

#include <optional>

#include "engine/render/texture.h"

struct DrawVertex {
    /// On the screen, pixels from the bottom left, and z is ignored. In the world, a world position.
    Vec3 position;
    Vec2 uv;
    Color color = kWhite;
};

/// What the triangles of one batch have in common.
struct DrawStyle {
    /// Multiplies the vertex colour, if set. An alpha-only texture reads as white, so it serves as a glyph atlas.
    std::shared_ptr<Texture> texture;
    /// The texture's alpha is a distance field, above 0.5 inside the shape. Its edge is one pixel soft at any size.
    bool distanceField = false;
    /// On the screen only: nothing is drawn outside this rectangle of pixels.
    std::optional<Rect> clip;
    /// Rounds the clip's corners, with a smooth edge. Half its size makes a square a circle.
    float clipRadius = 0;
    /// In the world only: whether nearer things hide it.
    bool depthTest = true;
    bool additive = false;

    bool operator==(const DrawStyle&) const = default;
};

/// Unlit, blended, two-sided triangles, drawn in the order in which they were added. Neighbours of one style are drawn
/// as one batch. `Renderer::OnDrawOverlay` and `Renderer::OnDrawWorld` hand these out.
class DrawList {
public:
    struct Batch {
        DrawStyle style;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// The indices count from the first of these vertices.
    void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
    /// The corners in order around the quad.
    void AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners);
    /// Shows the part `uv` of the texture upright: `uv.min` at the top left of `pixels`.
    void AddRect(const DrawStyle& style, const Rect& pixels, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    void Clear();

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
};
