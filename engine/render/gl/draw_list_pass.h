/*
 * Declares the pass that draws one collected list per call and keeps its shader and buffers
 * between calls.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/shader.h"
#include "engine/render/view.h"

/// Draws what a `DrawList` has collected.
class DrawListPass {
public:
    DrawListPass();

    void DrawOnScreen(const DrawList& list, Vec2 pixelSize);
    void DrawInWorld(const DrawList& list, const View& view);

private:
    // Leaves the returned program in use, so the caller can set further uniforms.
    const Program& Prepare(const DrawStyle& style, const Mat4& toClip, uint32_t features);

    Shader shader_;
    GeometryBuffers buffers_;
};
