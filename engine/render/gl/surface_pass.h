#pragma once

#include "engine/render/frame_statistics.h"
#include "engine/render/gl/shader.h"
#include "engine/render/lamps.h"
#include "engine/render/visibility.h"

class DecalProjector;

/// Draws the meshes of one view, each with the cheapest variant of the shader that shows all that falls on it.
struct SurfacePass {
    Shader& shader;
    const View& view;
    /// Null without shadows.
    const Frustum* shadowVolume;
    const NearLights& lights;
    const PoolMap& pools;
    FrameStatistics& statistics;

    void DrawOpaque(std::span<const Surface> surfaces) const;
    void DrawBlended(std::span<const Surface> surfaces) const;
    /// Draws each receiver once more for every projector that reaches it.
    void DrawDecals(std::span<const Surface> receivers) const;

private:
    void Project(const DecalProjector& projector, std::span<const Surface> receivers) const;
    /// Sets everything up to draw the surface's geometry in that material.
    const Program& Prepare(const Surface& surface, const Material& material, uint32_t features) const;
    uint32_t LightingFeatures(const Surface& surface, int lightCount) const;
    void Submit(const Surface& surface, float depthBias) const;
};
