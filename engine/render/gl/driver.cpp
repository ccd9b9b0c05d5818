#include "engine/render/gl/driver.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <GLES3/gl3.h>
#include <dlfcn.h>

namespace {

bool isSoftware = false;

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

void Driver::Forget() { isSoftware = false; }

bool Driver::IsSoftware() { return isSoftware; }
