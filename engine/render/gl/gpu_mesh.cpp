/*
 * Puts meshes on the card, draws them by submesh and reads them back. GpuMesh::Of uploads on
 * demand; for a mesh kept on the card only, it also empties the mesh's own data and notes the copy
 * in a set. ReturnAllToMemory goes through that set to refill the meshes.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <cstring>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/render/gl/driver.h"

namespace {

/// The meshes whose geometry is on the card alone.
std::unordered_set<GpuMesh*> onlyCopies;

}  // namespace

void GeometryBuffers::Draw(size_t firstIndex, size_t indexCount) const {
    // The vertex array remembers the attribute layout and the index buffer, so nothing else needs
    // binding.
    Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
}

void GeometryBuffers::DescribeFloats(VertexAttribute attribute, int count, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

void GeometryBuffers::Read(const GlObject& buffer, void* to, size_t bytes) {
    // Mapping an empty range is an error in OpenGL ES and would end in the exception below.
    if (bytes == 0) return;
    // This target is not part of a vertex array, so reading the indices leaves the layouts as they
    // were.
    glBindBuffer(GL_COPY_READ_BUFFER, buffer.Name());
    const void* from = glMapBufferRange(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
    if (!from) throw std::runtime_error("a mesh cannot be read back from the graphics card");
    std::memcpy(to, from, bytes);
    glUnmapBuffer(GL_COPY_READ_BUFFER);
}

GpuMesh::GpuMesh(const MeshData& data) : vertexCount_(data.vertices.size()) {
    std::vector<uint32_t> indices;
    // The submeshes share one index buffer. With 6 and 3 indices the starts become 0, 6, 9, so
    // submesh i runs from start i to start i + 1.
    for (const auto& submesh : data.submeshes) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
        submeshStarts_.push_back(indices.size());
    }
    buffers_.Upload(data.vertices, indices, GL_STATIC_DRAW);
}

// Keeps ReturnAllToMemory from following a pointer to a destroyed copy.
GpuMesh::~GpuMesh() { onlyCopies.erase(this); }

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    const auto* existing = static_cast<const GpuMesh*>(mesh.gpu_.get());
    if (existing && existing->buffers_.IsAlive()) return *existing;
    auto uploaded = std::make_unique<GpuMesh>(mesh.data_);
    if (mesh.onCardOnly_) {
        // Must follow the upload, which reads this data.
        mesh.data_ = {};
        uploaded->onlyCopyOf_ = &mesh;
        onlyCopies.insert(uploaded.get());
    }
    mesh.gpu_ = std::move(uploaded);
    return static_cast<const GpuMesh&>(*mesh.gpu_);
}

void GpuMesh::ReturnAllToMemory() {
    // The set is emptied first. A copy whose context has ended can no longer be read, so its mesh
    // is left as it is.
    for (GpuMesh* copy : std::exchange(onlyCopies, {})) {
        if (copy->buffers_.IsAlive()) copy->onlyCopyOf_->data_ = copy->Downloaded();
        copy->onlyCopyOf_ = nullptr;
    }
}

MeshData GpuMesh::Downloaded() const {
    auto [vertices, indices] = buffers_.Download<Vertex>(vertexCount_, submeshStarts_.back());
    MeshData data{.vertices = std::move(vertices), .submeshes = {}};
    for (size_t i = 0; i + 1 < submeshStarts_.size(); ++i) {
        data.submeshes.emplace_back(indices.begin() + static_cast<ptrdiff_t>(submeshStarts_[i]),
                                    indices.begin() + static_cast<ptrdiff_t>(submeshStarts_[i + 1]));
    }
    return data;
}

int GpuMesh::Draw(size_t submesh) const {
    const size_t count = submeshStarts_[submesh + 1] - submeshStarts_[submesh];
    buffers_.Draw(submeshStarts_[submesh], count);
    Driver::HandOver(static_cast<int>(count / 3));
    return static_cast<int>(count / 3);
}
