#pragma once

#include "engine/scene/component.h"

namespace Quillfen {

/// Points its +z back at the camera that was the main one when it was created, and keeps its own roll.
class BillboardObject final : public Component {
public:
    /// Follows the camera's yaw.
    bool horizontal = true;
    float horizontalOffset = 0;
    /// Follows the camera's pitch.
    bool vertical = true;
    float verticalOffset = 0;

    static void Describe(TypeBuilder<BillboardObject>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> mainCamera_;
};

}  // namespace Quillfen
