/*
 * Opens an OpenGL ES 3 context on Mesa's surfaceless platform, makes it current and starts the
 * renderer on it; the destructor undoes this in reverse.
 */
#include "engine/render/headless_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/renderer.h"

HeadlessContext::HeadlessContext() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    }
    // A failed initialisation also ends here, as `context_` is then still null. No destructor runs
    // after a throw, so the display is closed first.
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        eglTerminate(display_);
        throw std::runtime_error("the graphics driver offers no OpenGL ES 3 context without a display");
    }
    Renderer::Start();
}

HeadlessContext::~HeadlessContext() {
    Renderer::Stop();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
    eglReleaseThread();
}
