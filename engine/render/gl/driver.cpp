#include "engine/render/gl/driver.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>

#include <GLES3/gl3.h>
#include <dlfcn.h>

namespace {

bool isSoftware = false;

/// The software rasteriser keeps every triangle that it has been given in memory until it has drawn them all, and it
/// takes more while it draws: a frame at 720p held about 30 MiB, and the next frame's came on top while the last was
/// being drawn. Given in parts of this many, and never more than a few parts ahead of what has been drawn, the memory
/// stays small while the processor still gives and draws at once. A graphics card gains nothing by it.
constexpr int kSoftwareTrianglesPerPart = 10'000;
constexpr size_t kSoftwarePartsAhead = 2;
int trianglesInPart = 0;
std::deque<GLsync> partsDrawing;

void ForgetParts() {
    for (const GLsync part : partsDrawing) glDeleteSync(part);
    partsDrawing.clear();
    trianglesInPart = 0;
}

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

}  // namespace

void Driver::Learn() {
    KeepDriverLoaded();
    isSoftware = DriverIsSoftware();
}

void Driver::Forget() {
    ForgetParts();
    isSoftware = false;
}

bool Driver::IsSoftware() { return isSoftware; }

void Driver::HandOver(int triangles) {
    trianglesInPart += triangles;
    if (trianglesInPart < kSoftwareTrianglesPerPart || !isSoftware) return;
    trianglesInPart = 0;
    partsDrawing.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    if (partsDrawing.size() <= kSoftwarePartsAhead) return;
    glClientWaitSync(partsDrawing.front(), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(partsDrawing.front());
    partsDrawing.pop_front();
}
