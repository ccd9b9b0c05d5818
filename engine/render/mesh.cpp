/*
 * Replaces a mesh's geometry and keeps index counts and bounds beside it, so that these can still
 * be read while the vertices are only on the graphics card.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

void Mesh::Set(MeshData data) {
    // Checked before anything changes, so a throw leaves the old geometry whole.
    for (const auto& indices : data.submeshes) {
        if (!indices.empty() && std::ranges::max(indices) >= data.vertices.size()) {
            throw std::out_of_range("a mesh index names no vertex");
        }
    }
    gpu_.reset();
    data_ = std::move(data);
    indexCounts_.clear();
    for (const auto& indices : data_.submeshes) indexCounts_.push_back(indices.size());
    bounds_ = {};
    for (const Vertex& vertex : data_.vertices) bounds_.Include(vertex.position);
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const size_t indices : indexCounts_) count += indices / 3;
    return static_cast<int>(count);
}
