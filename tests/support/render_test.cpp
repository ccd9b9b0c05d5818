#include "tests/support/render_test.h"

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/headless_context.h"
#include "engine/render/renderer.h"

namespace {

/// Ends the context after the last test, while the driver is still there.
class SharedContext final : public testing::Environment {
public:
    std::optional<HeadlessContext> context;

    void TearDown() override { context.reset(); }
};

auto* const shared = static_cast<SharedContext*>(testing::AddGlobalTestEnvironment(new SharedContext));

}  // namespace

void StartHeadlessRenderer() {
    if (Renderer::IsStarted()) return;
    // The driver writes compiled shaders to its disk cache from a thread of its own, which can still be at work when
    // the test program ends, and then the leak checker cannot stop it. A test compiles its shaders afresh instead.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    shared->context.emplace();
}

Image Photograph(Vec3 from, Vec3 at, float fieldOfView) {
    StartHeadlessRenderer();
    SceneObject& tripod = SceneObject::Create("Photographer");
    tripod.SetPosition(from);
    tripod.LookAt(at);
    Camera& camera = tripod.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.priority = std::numeric_limits<int>::max();
    camera.cullingMask = LayerMask::All().Without(LayerNamed("Minimap"));

    Image picture = Renderer::Capture();
    tripod.SetActive(false);
    tripod.Destroy();
    return picture;
}
