/*
 * Places an indicator for a world point on the screen. `CalculateNearestScreenPoint` projects the
 * point and returns it as it is if it lies inside the margin; otherwise it goes on to the border
 * point, found by stepping out from the nearest point of the centre line. The sizes are read from
 * the camera on each call, so nothing is kept between calls.
 */
#include "foundation/camera_extensions.h"

#include "engine/render/camera.h"

namespace Quillfen::Utilities::CameraExtensions {

float GetScreenShortSize(const Camera& camera) { return std::min(camera.PixelSize().x, camera.PixelSize().y); }

float GetScreenLongSize(const Camera& camera) { return std::max(camera.PixelSize().x, camera.PixelSize().y); }

Vec2 GetScreenCenterMin(const Camera& camera) { return Vec2(GetScreenShortSize(camera) / 2); }

Vec2 GetScreenCenterMax(const Camera& camera) { return camera.PixelSize() - GetScreenCenterMin(camera); }

bool IsWorldPointBehind(const Camera& camera, Vec3 worldPoint) {
    return IsScreenPointBehindCamera(camera.WorldToScreenPoint(worldPoint));
}

bool IsScreenPointOutOfScreen(const Camera& camera, Vec3 screenPoint, float screenDeadZone) {
    const Vec2 limit = camera.PixelSize() - screenDeadZone;
    return IsScreenPointBehindCamera(screenPoint) || screenPoint.x < screenDeadZone || screenPoint.y < screenDeadZone ||
           screenPoint.x > limit.x || screenPoint.y > limit.y;
}

bool IsWorldPointOutOfScreen(const Camera& camera, Vec3 worldPoint, float screenDeadZone) {
    return IsScreenPointOutOfScreen(camera, camera.WorldToScreenPoint(worldPoint), screenDeadZone);
}

Vec3 CalculateNearestScreenCenterPoint(const Camera& camera, Vec3 destinationScreenPoint) {
    // On 1920 by 1080 the line runs from (540, 540) to (1380, 540), so the clamp fixes y and
    // limits x.
    return {glm::clamp(Vec2(destinationScreenPoint), GetScreenCenterMin(camera), GetScreenCenterMax(camera)), 0};
}

Vec3 InvertScreenCenterPoint(const Camera& camera, Vec3 centerPoint, Vec3 destinationScreenPoint) {
    const int longAxis = camera.PixelSize().y < camera.PixelSize().x ? 0 : 1;
    const float min = GetScreenCenterMin(camera)[longAxis];
    const float max = GetScreenCenterMax(camera)[longAxis];
    // The swapped ends make the mirror: on that screen x = 540 becomes 1380.
    centerPoint[longAxis] = Lerp(max, min, InverseLerp(min, max, destinationScreenPoint[longAxis]));
    return centerPoint;
}

Vec3 CalculateNearestScreenBorderPoint(const Camera& camera, Vec3 destinationScreenPoint, float margin) {
    Vec3 center = CalculateNearestScreenCenterPoint(camera, destinationScreenPoint);
    Vec2 towards(destinationScreenPoint - center);
    if (IsScreenPointBehindCamera(destinationScreenPoint)) {
        center = InvertScreenCenterPoint(camera, center, destinationScreenPoint);
        // Projection flips what is behind the camera, so x is turned back, while y is forced to
        // point down or level. `towards` was measured from the centre before that was mirrored.
        towards = {-towards.x, -std::abs(towards.y)};
    }
    // A point on the centre line has no direction, and normalizing zero would give NaN; it goes to
    // the right.
    const Vec2 direction = towards == Vec2() ? Vec2(1, 0) : glm::normalize(towards);
    // With a margin of 50 the radius is 490 there, so (2500, 540) ends at x = 1380 + 490 = 1870.
    // The depth comes out as 0.
    return center + Vec3(direction, 0) * (GetScreenShortSize(camera) / 2 - margin);
}

Vec3 CalculateNearestScreenPoint(const Camera& camera, Vec3 worldPoint, float screenMargin) {
    const Vec3 screenPoint = camera.WorldToScreenPoint(worldPoint);
    if (!IsScreenPointOutOfScreen(camera, screenPoint, screenMargin)) return screenPoint;
    return CalculateNearestScreenBorderPoint(camera, screenPoint, screenMargin);
}

}  // namespace Quillfen::Utilities::CameraExtensions
