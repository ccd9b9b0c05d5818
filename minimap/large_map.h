#pragma once

#include "engine/render/camera.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/ui_panel.h"

namespace Quillfen::MinimapSystem {

/// Pans and zooms, with damping, within limits that depend on the zoom.
class LargeMapCamera final : public Component {
public:
    /// Per second.
    float zoomDamping = 1;
    float moveDamping = 1;
    /// Orthographic sizes: the first, the farthest and the closest.
    float zoom = 500;
    float minZoom = 1000;
    float maxZoom = 200;
    /// World x and z. Despite their names, these hold in the farthest view...
    float zoomInLeftLimit = -1000;
    float zoomInRightLimit = 1000;
    float zoomInTopLimit = 1000;
    float zoomInBottomLimit = -1000;
    /// ...and these in the closest.
    float zoomOutLeftLimit = -500;
    float zoomOutRightLimit = 500;
    float zoomOutTopLimit = 500;
    float zoomOutBottomLimit = -500;

    /// The inputs are names of `VirtualInput` controls; `moveInput` names two axes, with " X" and " Y" appended.
    float moveInputMultiplier = 1;
    std::string moveInput;
    std::string moveInputModifier;
    float zoomInputMultiplier = 1;
    std::string zoomInput;

    /// 0 in the farthest view, 1 in the closest.
    float ZoomPercent() const { return zoomPercent_; }

    /// Feeds the inputs so that the ground follows a drag, given in heights of the view, and grows by `magnification`.
    void FeedGesture(bool held, Vec2 drag, float magnification) const;

    static void Describe(TypeBuilder<LargeMapCamera>& type);

private:
    void OnCreate() override;
    /// The map opens on what the minimap follows, at the first zoom, wherever it was left.
    void OnEnable() override;
    void OnFrame() override;

    void Pan();
    /// The point nearest to `wanted` that the limits at the current zoom allow.
    Vec2 WithinLimits(Vec2 wanted) const;
    float PanStep() const { return moveInputMultiplier * (1 - 0.5f * zoomPercent_); }

    Ref<Camera> camera_;
    float cameraHeight_ = 0;
    Vec2 targetPos_;
    Vec2 currentPos_;
    float targetDistance_ = 0;
    float currentDistance_ = 0;
    float zoomPercent_ = 0;
};

class LargeMap {
public:
    /// Found even while it is inactive; empty if the scene has none.
    static Ref<LargeMapCamera> Camera();
    static bool IsLargeMapCameraActive();
    /// Switches the minimap's camera the other way.
    static void SetCameraState(bool activeState);
    /// 1 without a camera.
    static float GetCameraZoomPercentage();

    static void Describe(TypeBuilder<LargeMap>& type);
};

/// On the large map's picture, which fills the screen: turns drags, pinches and the wheel into the camera's inputs.
class LargeMapGestures final : public Component, public IScrollHandler {
public:
    void OnScroll(const UiPointerEvent& event) override { notches_ += event.scroll; }

    /// It runs before the camera.
    static void Describe(TypeBuilder<LargeMapGestures>& type) { type.ExecutionOrder(-1); }

private:
    void OnFrame() override;

    float notches_ = 0;
};

}  // namespace Quillfen::MinimapSystem

class MapPanel final : public UISingletonPanel<MapPanel> {
    void OnEnable() override { Quillfen::MinimapSystem::LargeMap::SetCameraState(true); }
    void OnDisable() override { Quillfen::MinimapSystem::LargeMap::SetCameraState(false); }
};
