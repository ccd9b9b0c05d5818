/*
 * Owns the one pipeline and passes the public calls on to it. Its existence is what counts as
 * being started: `Start` makes it, `Stop` destroys it, and drawing or capturing without it throws.
 * The two draw events belong to the run and not to the pipeline, so a pipeline that outlasts a run
 * raises those of the next.
 */
#include "engine/render/renderer.h"

#include <EGL/egl.h>

#include "engine/core/per_run.h"
#include "engine/render/gl/driver.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/pipeline.h"

namespace {

/// The driver may be gone by the time statics are destroyed, so what is left then is only forgotten.
struct Context {
    std::unique_ptr<Pipeline> pipeline;

    // A destructor's body runs before its members are destroyed, so the context is ended before
    // the pipeline lets go of what it holds.
    ~Context() { GlObject::EndContext(); }
} context;

PerRun<Event<DrawList&>> drawOverlay;
PerRun<Event<DrawList&, const Camera&>> drawWorld;

Pipeline& StartedPipeline() {
    if (!context.pipeline) throw std::logic_error("the renderer has not been started");
    return *context.pipeline;
}

/// The pipeline asks the run that is current, which may change while it lasts, for what to draw besides the scene.
Pipeline::Listeners RunListeners() {
    return {
        .overlay = [](DrawList& list) { drawOverlay->Raise(list); },
        .world = [](DrawList& list, const Camera& camera) { drawWorld->Raise(list, camera); },
    };
}

}  // namespace

void Renderer::Start() {
    if (IsStarted()) throw std::logic_error("the renderer has been started already");
    Driver::Learn();
    context.pipeline = std::make_unique<Pipeline>(RunListeners());
    Texture::SetPendingDrawer([](const Texture& texture) { context.pipeline->DrawTextures(&texture); });
}

void Renderer::Stop() {
    // This comes first because the drawer uses `context.pipeline` without a check, and a texture
    // may still be read once the pipeline is gone.
    Texture::SetPendingDrawer(nullptr);
    GpuMesh::ReturnAllToMemory();
    context.pipeline.reset();
    Driver::Forget();
    GlObject::EndContext();
}

bool Renderer::IsStarted() { return context.pipeline != nullptr; }

bool Renderer::IsSoftware() { return Driver::IsSoftware(); }

void Renderer::DrawFrame() { StartedPipeline().DrawToWindow(); }

Image Renderer::Capture() { return StartedPipeline().Capture(); }

glm::ivec2 Renderer::SurfaceSize() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0;
    EGLint height = 0;
    // The queries are reached only with a display and a surface, and if either fails the answer is
    // (0, 0), not half a size.
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        !eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height)) {
        return {};
    }
    return {width, height};
}

// Unlike drawing, this may be asked before the start, and then gives default statistics.
FrameStatistics Renderer::LastFrame() { return IsStarted() ? context.pipeline->Statistics() : FrameStatistics(); }

Event<DrawList&>& Renderer::OnDrawOverlay() { return *drawOverlay; }

Event<DrawList&, const Camera&>& Renderer::OnDrawWorld() { return *drawWorld; }
