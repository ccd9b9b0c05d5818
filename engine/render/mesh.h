#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gpu_copy.h"

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Color color = kWhite;  ///< Channels are clamped to [0, 1] when drawn.
    Vec2 uv;               ///< (0, 0) is the top left of a texture.
};

/// Plain geometry, which any thread may fill. A triangle's corners run clockwise as seen from its front, so
/// cross(b - a, c - a) points out of it.
struct MeshData {
    std::vector<Vertex> vertices;
    /// Three indices to a triangle. Each submesh is drawn with the material in the renderer's slot of that number.
    std::vector<std::vector<uint32_t>> submeshes;
};

/// Geometry that any number of renderers can share.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { Set(std::move(data)); }
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Replaces the geometry; cheap enough for every frame. Throws if an index names no vertex.
    void Set(MeshData data);
    void Clear() { Set({}); }

    /// Lets the geometry leave main memory once it is on the graphics card, for scenery that is never read again.
    /// It comes back before the graphics context ends, so that the next one can be given it.
    void KeepOnCardOnly() { onCardOnly_ = true; }
    /// Empty while the geometry is only on the graphics card.
    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    size_t SubmeshCount() const { return indexCounts_.size(); }
    bool IsSubmeshEmpty(size_t submesh) const { return indexCounts_[submesh] == 0; }
    int TriangleCount() const;

private:
    friend class GpuMesh;

    mutable MeshData data_;  // Moves to the graphics card and back.
    std::vector<size_t> indexCounts_;
    Bounds bounds_;
    bool onCardOnly_ = false;
    mutable std::unique_ptr<GpuCopy> gpu_;
};
