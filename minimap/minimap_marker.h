#pragma once

#include "engine/ui/localization.h"
#include "engine/ui/sprite.h"

namespace Quillfen::MinimapSystem {

/// The layer that the map cameras draw, and no other camera should.
inline Layer MapLayer() { return LayerNamed("Minimap"); }

/// Keeps its object level, at a fixed height over or under its parent, and lists it in the legend.
class MinimapMarker final : public Component {
public:
    enum class RotationMode { FollowParentY, FollowCameraY };

    /// Markers with the same icon share a row of the legend.
    std::shared_ptr<Sprite> Icon;
    Color IconColor = kWhite;
    LocalizedString Name;

    /// In world space.
    float height = 0.1f;
    /// Along the parent's axes.
    float xPositionOffset = 0;
    float zPositionOffset = 0;
    RotationMode rotationMode = RotationMode::FollowParentY;
    /// Euler angles; y is added to the heading that is followed.
    Vec3 rotationOffset;
    /// Scale factors on the large map, fully zoomed in and fully zoomed out.
    float minSize = 1;
    float maxSize = 1;

    static void Describe(TypeBuilder<MinimapMarker>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Empty while there is no camera to follow.
    std::optional<float> FollowedHeading() const;

    Vec3 initialScale_{1};
};

}  // namespace Quillfen::MinimapSystem
