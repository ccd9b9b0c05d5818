#pragma once

#include "engine/core/math.h"

class Camera;

/// Where to show an indicator for a point that may be off the screen. Screen points are the camera's pixels from the
/// bottom left, with z the depth in front of it.
namespace Quillfen::Utilities::CameraExtensions {

inline constexpr float kDefaultMargin = 50;

float GetScreenShortSize(const Camera& camera);
float GetScreenLongSize(const Camera& camera);
/// The ends of the centre line: it runs along the screen's long axis, half the short size from every edge.
Vec2 GetScreenCenterMin(const Camera& camera);
Vec2 GetScreenCenterMax(const Camera& camera);

inline bool IsScreenPointBehindCamera(Vec3 screenPoint) { return screenPoint.z < 0; }
bool IsWorldPointBehind(const Camera& camera, Vec3 worldPoint);
bool IsScreenPointOutOfScreen(const Camera& camera, Vec3 screenPoint, float screenDeadZone = kDefaultMargin);
bool IsWorldPointOutOfScreen(const Camera& camera, Vec3 worldPoint, float screenDeadZone = kDefaultMargin);

/// The nearest point of the centre line.
Vec3 CalculateNearestScreenCenterPoint(const Camera& camera, Vec3 destinationScreenPoint);
/// Its mirror image along that line.
Vec3 InvertScreenCenterPoint(const Camera& camera, Vec3 centerPoint, Vec3 destinationScreenPoint);
/// On a track with round ends, `margin` inside the edges. What is behind the camera is shown on its lower half.
Vec3 CalculateNearestScreenBorderPoint(const Camera& camera, Vec3 destinationScreenPoint,
                                       float margin = kDefaultMargin);
/// The point's own screen position while that is inside the margin; otherwise its border point.
Vec3 CalculateNearestScreenPoint(const Camera& camera, Vec3 worldPoint, float screenMargin);

}  // namespace Quillfen::Utilities::CameraExtensions
