/*
 * Keeps a marker's size, rotation and place right for whichever map is open. It is registered with
 * Minimap while enabled, and each frame it works these out anew from its settings, its parent and
 * the camera in use.
 */
#include "minimap/minimap_marker.h"

#include "foundation/inspector_attributes.h"
#include "minimap/large_map.h"
#include "minimap/minimap.h"

namespace Quillfen::MinimapSystem {

using EditorToolkit::Attributes::DisplayName;

void MinimapMarker::OnStart() {
    // OnFrame scales from this value and not from the current scale, which would compound from
    // frame to frame.
    initialScale_ = Owner().LocalScale();
    Owner().SetLayer(MapLayer());
}

void MinimapMarker::OnEnable() { Minimap::RegisterMarker(this); }
void MinimapMarker::OnDisable() { Minimap::UnregisterMarker(this); }

void MinimapMarker::OnFrame() {
    // The farthest view gives maxSize and the closest minSize: with 4 and 2, a percentage of 0.625
    // gives 2.75.
    const float size =
        LargeMap::IsLargeMapCameraActive() ? Lerp(maxSize, minSize, Clamp01(LargeMap::GetCameraZoomPercentage())) : 1;
    Owner().SetLocalScale(initialScale_ * size);
    if (const auto heading = FollowedHeading()) Owner().SetEulerAngles(rotationOffset + kUp * *heading);

    Vec3 position(xPositionOffset, 0, zPositionOffset);
    // The offsets turn with the parent, but height replaces the resulting y. Without a parent they
    // are world coordinates.
    if (const Ref<SceneObject> parent = Owner().Parent()) position = parent->TransformPoint(position);
    Owner().SetPosition({position.x, height, position.z});
}

std::optional<float> MinimapMarker::FollowedHeading() const {
    if (rotationMode == RotationMode::FollowParentY) return Owner().Parent() ? Owner().Parent()->EulerAngles().y : 0;
    // Turning with the camera keeps the icon upright on the map. The check has also made sure that
    // there is a camera.
    if (LargeMap::IsLargeMapCameraActive()) return LargeMap::Camera()->Owner().EulerAngles().y;
    if (Minimap::Camera()) return Minimap::Camera()->Owner().EulerAngles().y;
    // With no camera to go by, the marker keeps the rotation it has.
    return std::nullopt;
}

void MinimapMarker::Describe(TypeBuilder<MinimapMarker>& type) {
    type.Field("Icon", &MinimapMarker::Icon)
        .Field("IconColor", &MinimapMarker::IconColor)
        .Field("Name", &MinimapMarker::Name)
        .Field("height", &MinimapMarker::height)
        .Field("xPositionOffset", &MinimapMarker::xPositionOffset)
        .Field("zPositionOffset", &MinimapMarker::zPositionOffset)
        .Field("rotationMode", &MinimapMarker::rotationMode)
        .Field("rotationOffset", &MinimapMarker::rotationOffset)
        .Field("minSize", &MinimapMarker::minSize)
        .With(DisplayName("Min"))
        .Field("maxSize", &MinimapMarker::maxSize)
        .With(DisplayName("Max"))
        .State("initialScale", &MinimapMarker::initialScale_)
        .ExecutionOrder(1);
}

}  // namespace Quillfen::MinimapSystem
