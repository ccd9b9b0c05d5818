#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

/// Where the shaders expect each part of a vertex.
enum VertexAttribute : GLuint { kPositionAttribute, kNormalAttribute, kColorAttribute, kUvAttribute };

/// Vertices and indices on the graphics card.
class GeometryBuffers {
public:
    /// Binds them, and replaces their contents.
    template <class V>
    void Upload(const std::vector<V>& vertices, const std::vector<uint32_t>& indices, GLenum usage) {
        Bind();
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(V), vertices.data(), usage);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(uint32_t), indices.data(), usage);
        DescribeFloats(kPositionAttribute, 3, sizeof(V), offsetof(V, position));
        DescribeFloats(kColorAttribute, 4, sizeof(V), offsetof(V, color));
        DescribeFloats(kUvAttribute, 2, sizeof(V), offsetof(V, uv));
        if constexpr (requires { &V::normal; }) DescribeFloats(kNormalAttribute, 3, sizeof(V), offsetof(V, normal));
    }

    void Draw(size_t firstIndex, size_t indexCount) const;
    bool IsAlive() const { return layout_.IsAlive(); }

    /// What was uploaded, as it is on the card.
    template <class V>
    std::pair<std::vector<V>, std::vector<uint32_t>> Download(size_t vertexCount, size_t indexCount) const {
        std::pair<std::vector<V>, std::vector<uint32_t>> contents{vertexCount, indexCount};
        Read(vertices_, contents.first.data(), vertexCount * sizeof(V));
        Read(indices_, contents.second.data(), indexCount * sizeof(uint32_t));
        return contents;
    }

private:
    void Bind() const { glBindVertexArray(layout_.Name()); }
    static void DescribeFloats(VertexAttribute attribute, int count, GLsizei stride, size_t offset);
    static void Read(const GlObject& buffer, void* to, size_t bytes);

    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
};

class GpuMesh final : public GpuCopy {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh() override;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Uploads the mesh if it is new or has changed. One that is kept on the card only then leaves main memory.
    static const GpuMesh& Of(const Mesh& mesh);

    /// Gives every mesh that is kept on the card only its geometry back, while the context that holds it is current.
    static void ReturnAllToMemory();

    /// Returns the number of triangles.
    int Draw(size_t submesh) const;

    bool IsAlive() const override { return buffers_.IsAlive(); }

private:
    MeshData Downloaded() const;

    GeometryBuffers buffers_;
    size_t vertexCount_;
    std::vector<size_t> submeshStarts_{0};  // One more than there are submeshes.
    const Mesh* onlyCopyOf_ = nullptr;      // The mesh whose geometry is here alone.
};
