#include "engine/render/gl/gpu_mesh.h"

void GeometryBuffers::Draw(size_t firstIndex, size_t indexCount) const {
    Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
}

void GeometryBuffers::DescribeFloats(VertexAttribute attribute, int count, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

GpuMesh::GpuMesh(const MeshData& data) {
    std::vector<uint32_t> indices;
    for (const auto& submesh : data.submeshes) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
        submeshStarts_.push_back(indices.size());
    }
    buffers_.Upload(data.vertices, indices, GL_STATIC_DRAW);
}

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    const auto* existing = static_cast<const GpuMesh*>(mesh.gpu_.get());
    if (!existing || !existing->buffers_.IsAlive()) mesh.gpu_ = std::make_unique<GpuMesh>(mesh.data_);
    return static_cast<const GpuMesh&>(*mesh.gpu_);
}

int GpuMesh::Draw(size_t submesh) const {
    const size_t count = submeshStarts_[submesh + 1] - submeshStarts_[submesh];
    buffers_.Draw(submeshStarts_[submesh], count);
    return static_cast<int>(count / 3);
}
