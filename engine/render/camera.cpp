/*
 * Keeps track of which cameras have to draw and converts between world, viewport and screen
 * points. Enabling and disabling maintain one list per run, and `Render` adds to a second list of
 * single requests. `Main` picks the screen's camera from the first, while `TakeDue` gathers
 * cameras with a target texture from both. The conversions all rest on `HalfExtentAt`, the size of
 * the view at a given depth.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/add_once.h"
#include "engine/core/per_run.h"
#include "engine/render/screen.h"

namespace {

PerRun<std::vector<Ref<Camera>>> enabledCameras;  // Oldest first.
PerRun<std::vector<Ref<Camera>>> requestedCameras;

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> best;
    for (const Ref<Camera> camera : *enabledCameras) {
        // With `>=`, a later camera of equal priority replaces an earlier one, which relies on the
        // list being oldest first.
        if (!camera->targetTexture && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

void Camera::Render() {
    // Clears out requests whose camera is gone before adding this one.
    std::erase(*requestedCameras, nullptr);
    AddOnce(*requestedCameras, this);
}

std::vector<Ref<Camera>> Camera::TakeDue(const Texture* texture) {
    const auto matches = [texture](Ref<Camera> camera) {
        return camera && camera->targetTexture && (!texture || camera->targetTexture.get() == texture);
    };
    std::vector<Ref<Camera>> due;
    for (const auto* cameras : {&*enabledCameras, &*requestedCameras}) {
        for (const Ref<Camera> camera : *cameras) {
            // A camera that is both enabled and requested is still listed once.
            if (matches(camera)) AddOnce(due, camera);
        }
    }
    // Only requests are used up. Enabled cameras stay listed and are due again at the next call.
    std::erase_if(*requestedCameras, matches);
    return due;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec2 Camera::HalfExtentAt(float depth) const {
    // At 60 degrees and a depth of 10, half the height is 5.77. An orthographic view has the same
    // size at every depth.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(fieldOfView / 2 * kDegToRad);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Owner().WorldPose().InverseTransformPoint(world);
    const Vec2 halfExtent = HalfExtentAt(local.z);
    // At the depth of a perspective camera itself the view has no size, so the centre is returned
    // instead of dividing by zero. Behind the camera the extent is negative and x and y come out
    // mirrored, so callers must check z.
    if (halfExtent.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / halfExtent / 2.0f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes `WorldToViewportPoint`: an x of 0.75 becomes 0.5, half of the way from the centre to
    // the right edge.
    return Owner().WorldPose().TransformPoint({(Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z});
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    // Aiming at the same pixel on the far plane suits both projections; orthographic rays come out
    // parallel.
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtentAt(nearClip);
    // Left-handed, to match a camera that looks along +z, with clip depth from -1 to 1.
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

void Camera::OnEnable() { enabledCameras->emplace_back(this); }

void Camera::OnDisable() { std::erase(*enabledCameras, Ref(this)); }

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("drawSky", &Camera::drawSky)
        .Field("priority", &Camera::priority)
        .Field("targetTexture", &Camera::targetTexture)
        .State("subject", &Camera::subject)
        .State("subjectRadius", &Camera::subjectRadius)
        .State("seeThroughReach", &Camera::seeThroughReach)
        .Static("Main", &Camera::Main);
}
