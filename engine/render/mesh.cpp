#include "engine/render/mesh.h"

#include <stdexcept>

void Mesh::Set(MeshData data) {
    for (const auto& indices : data.submeshes) {
        if (!indices.empty() && std::ranges::max(indices) >= data.vertices.size()) {
            throw std::out_of_range("a mesh index names no vertex");
        }
    }
    data_ = std::move(data);
    bounds_ = {};
    for (const Vertex& vertex : data_.vertices) bounds_.Include(vertex.position);
    gpu_.reset();
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const auto& indices : data_.submeshes) count += indices.size() / 3;
    return static_cast<int>(count);
}
