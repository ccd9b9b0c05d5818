#pragma once

#include <functional>

#include "engine/render/billboards.h"
#include "engine/render/gl/draw_list_pass.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/view_block.h"
#include "engine/render/lamps.h"

/// Everything that the renderer keeps for one graphics context, and the order of the passes.
class Pipeline {
public:
    /// What it asks for, besides the scene, as it draws.
    struct Listeners {
        /// Collects what lies on top of the screen, once a frame.
        std::function<void(DrawList&)> overlay;
        /// Collects what stands in the world, for each camera.
        std::function<void(DrawList&, const Camera&)> world;
    };

    explicit Pipeline(Listeners listeners);

    void DrawToWindow() { DrawFrame(kWindowFramebuffer); }
    Image Capture();
    /// Runs the cameras that are due to draw into that texture, or into any if it is null.
    void DrawTextures(const Texture* texture);

    const FrameStatistics& Statistics() const { return statistics_; }

private:
    void DrawFrame(GLuint framebuffer);
    void DrawMainCamera(const Camera& camera, GLuint framebuffer);
    void DrawView(const Camera& camera, GLuint framebuffer);

    Listeners listeners_;
    Shader surfaceShader_;
    ViewBlock viewBlock_;
    ShadowPass shadows_;
    SkyPass sky_;
    DrawListPass drawLists_;
    Visibility visible_;
    NearLights lights_;
    PoolMap pools_;
    Billboards billboards_;
    DrawList list_;
    std::optional<Framebuffer> multisampled_;
    std::optional<Framebuffer> offscreen_;
    FrameStatistics statistics_;
};
