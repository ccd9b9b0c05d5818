#include "engine/render/renderer.h"

#include <EGL/egl.h>
#include <dlfcn.h>

#include "engine/core/per_run.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/pipeline.h"

namespace {

/// The driver may be gone by the time statics are destroyed, so what is left then is only forgotten.
struct Context {
    std::unique_ptr<Pipeline> pipeline;
    bool isSoftware = false;

    ~Context() { GlObject::EndContext(); }
} context;

PerRun<Event<DrawList&>> drawOverlay;
PerRun<Event<DrawList&, const Camera&>> drawWorld;

bool DriverIsSoftware() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [driver](const char* name) { return driver.find(name) != std::string_view::npos; });
}

/// A driver keeps a few allocations in its statics. If it were unloaded with its context, a leak checker would report
/// them without a name that could be suppressed. The vendor's name is a text inside the driver's library.
void KeepDriverLoaded() {
    Dl_info driver;
    if (dladdr(glGetString(GL_VENDOR), &driver)) dlopen(driver.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

Pipeline& StartedPipeline() {
    if (!context.pipeline) throw std::logic_error("the renderer has not been started");
    return *context.pipeline;
}

}  // namespace

void Renderer::Start() {
    if (IsStarted()) throw std::logic_error("the renderer has been started already");
    KeepDriverLoaded();
    context.isSoftware = DriverIsSoftware();
    context.pipeline = std::make_unique<Pipeline>();
}

void Renderer::Stop() {
    GpuMesh::ReturnAllToMemory();
    context.pipeline.reset();
    context.isSoftware = false;
    GlObject::EndContext();
}

bool Renderer::IsStarted() { return context.pipeline != nullptr; }

bool Renderer::IsSoftware() { return context.isSoftware; }

void Renderer::DrawFrame() { StartedPipeline().DrawToWindow(); }

Image Renderer::Capture() { return StartedPipeline().Capture(); }

glm::ivec2 Renderer::SurfaceSize() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0;
    EGLint height = 0;
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        !eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height)) {
        return {};
    }
    return {width, height};
}

FrameStatistics Renderer::LastFrame() { return IsStarted() ? context.pipeline->Statistics() : FrameStatistics(); }

Event<DrawList&>& Renderer::OnDrawOverlay() { return *drawOverlay; }

Event<DrawList&, const Camera&>& Renderer::OnDrawWorld() { return *drawWorld; }

void Renderer::detail::DrawCamerasOf(const Texture& texture) {
    if (IsStarted()) context.pipeline->DrawTextures(&texture);
}
