#pragma once

#include <optional>

#include "engine/render/frame_statistics.h"
#include "engine/render/gl/shader.h"
#include "engine/render/visibility.h"

/// The sun's shadow map. It holds two squares side by side, each of which covers a disc that starts just behind the
/// eye: a small one, for sharp shadows around the player, and one that reaches to the shadow distance.
class ShadowPass {
public:
    enum Range { kNear, kFar };

    ShadowPass();

    /// Places the discs for this view, or turns shadows off for it. Only the screen has any.
    void Aim(const View& view);
    /// Where casters must be; null while shadows are off.
    const Frustum* Volume() const { return volume_ ? &*volume_ : nullptr; }

    /// Draws the map and binds it for the surfaces.
    void Draw(std::span<const Surface> casters, FrameStatistics& statistics);

    /// From an offset from `eye` to a place in that square, with x and y in [-1, 1] and the depth in [0, 1].
    Mat4 OffsetToSquare(Range range, Vec3 eye) const;
    float TexelMetres(Range range) const { return 2 * discs_[range].radius * TexelShare(); }
    /// A texel's share of a square's side.
    float TexelShare() const { return 1 / static_cast<float>(size_); }

private:
    struct Disc {
        float radius = 1;
        Vec3 center;
        Mat4 worldToClip{1};
    };

    void Allocate(int size);
    void Place(Range range, float reach, const View& view);

    Shader shader_;
    GlObject map_{GlObject::Kind::Texture};
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    int size_ = 1;
    std::array<Disc, 2> discs_;
    std::optional<Frustum> volume_;
};

/// Culls the surface's back, unless it has two sides. A mirroring scale, or a flipped view, turns triangles over.
void SetFaceCulling(const Surface& surface, bool flipped);
