#pragma once

#include <optional>

#include "engine/render/gl/shader.h"
#include "engine/render/renderer.h"
#include "engine/render/visibility.h"

/// The sun's shadow map, which covers a disc that reaches from just behind the eye to the shadow distance.
class ShadowPass {
public:
    ShadowPass();

    /// Places the map for this view, or turns shadows off for it. Only the screen has any.
    void Aim(const View& view);
    /// Where casters must be; null while shadows are off.
    const Frustum* Volume() const { return volume_ ? &*volume_ : nullptr; }

    /// Draws the map and binds it for the surfaces.
    void Draw(std::span<const Surface> casters, FrameStatistics& statistics);

    /// To the map's texture coordinates and depth, from an offset from `eye`.
    Mat4 OffsetToMap(Vec3 eye) const;
    float TexelUv() const { return 1 / static_cast<float>(size_); }
    float TexelMetres() const { return 2 * radius_ * TexelUv(); }

private:
    void Allocate(int size);

    Shader shader_;
    GlObject map_{GlObject::Kind::Texture};
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    int size_ = 1;
    float radius_ = 1;
    Vec3 center_;
    Mat4 worldToClip_{1};
    std::optional<Frustum> volume_;
};

/// Culls the surface's back, unless it has two sides. A mirroring scale, or a flipped view, turns triangles over.
void SetFaceCulling(const Surface& surface, bool flipped);
