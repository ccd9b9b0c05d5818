/*
 * Gathers triangles into shared vertex and index arrays and cuts the indices into batches by
 * style; quads and rectangles go through `AddTriangles` too.
 */
#include "engine/render/draw_list.h"

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    // Checked before anything is stored, so a throw leaves the list as it was.
    if (std::ranges::max(indices) >= vertices.size()) throw std::out_of_range("a draw list index names no vertex");
    // Only the last batch can grow. Going back to an earlier style opens a new one, which
    // preserves the drawing order.
    if (batches_.empty() || batches_.back().style != style) batches_.push_back({style, indices_.size()});
    batches_.back().indexCount += indices.size();

    const auto first = static_cast<uint32_t>(vertices_.size());
    // After one quad, the next one's 0, 1, 2 become 4, 5, 6.
    for (const uint32_t index : indices) indices_.push_back(first + index);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners) {
    static constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, kIndices);
}

void DrawList::AddRect(const DrawStyle& style, const Rect& pixels, Color color, const Rect& uv) {
    AddQuad(style, {{{{pixels.min.x, pixels.max.y, 0}, uv.min, color},
                     {{pixels.max, 0}, {uv.max.x, uv.min.y}, color},
                     {{pixels.max.x, pixels.min.y, 0}, uv.max, color},
                     {{pixels.min, 0}, {uv.min.x, uv.max.y}, color}}});
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}
