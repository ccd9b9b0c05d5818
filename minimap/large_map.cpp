/*
 * Pans and zooms the large map's camera, and turns pointers and the wheel into the inputs that it
 * reads. Each frame LargeMapGestures measures drag and pinch and passes them to FeedGesture, which
 * writes them to VirtualInput; the camera's OnFrame reads them back, moves its targets and lets
 * the shown position and size follow. FeedGesture undoes the scaling that OnFrame and Pan apply,
 * so these must change together. LargeMap finds the camera and swaps it with the minimap's.
 */
#include "minimap/large_map.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/inspector_attributes.h"
#include "minimap/map_rendering.h"
#include "minimap/minimap.h"

namespace Quillfen::MinimapSystem {

using EditorToolkit::Attributes::DisplayName;

namespace {

constexpr float kMagnificationPerNotch = 1.25f;

PerRun<Ref<LargeMapCamera>> cachedCamera;

/// Unlike `std::clamp`, it takes limits that are the wrong way round.
float Limit(float value, float low, float high) { return value < low ? low : std::min(value, high); }

}  // namespace

void LargeMapCamera::OnCreate() {
    camera_ = Owner().Get<Camera>();
    camera_->targetTexture = MapTexture(&MinimapSettings::LargeMapTexture);
    const Vec3 position = Owner().Position();
    cameraHeight_ = position.y;
    targetDistance_ = currentDistance_ = zoom;
    targetPos_ = currentPos_ = {position.x, position.z};
}

void LargeMapCamera::OnEnable() {
    // Target and current values are set together, so the map opens in place instead of gliding
    // there.
    targetDistance_ = currentDistance_ = zoom;
    // Must come before WithinLimits, which reads it. With the default sizes, (500 - 1000) / (200 -
    // 1000) gives 0.625; equal sizes would divide by zero.
    zoomPercent_ = minZoom == maxZoom ? 0 : Clamp01((zoom - minZoom) / (maxZoom - minZoom));
    if (const Ref<SceneObject> target = Minimap::MinimapTarget()) {
        const Vec3 position = target->Position();
        targetPos_ = currentPos_ = WithinLimits({position.x, position.z});
    }
    Owner().SetPosition({currentPos_.x, cameraHeight_, currentPos_.y});
    camera_->orthographicSize = currentDistance_;
}

void LargeMapCamera::OnFrame() {
    if (VirtualInput::IsHeld(moveInputModifier)) Pan();
    // A positive axis lowers the size and so moves closer. maxZoom is the smaller size, hence the
    // lower limit.
    targetDistance_ = Limit(targetDistance_ - VirtualInput::Axis(zoomInput) * zoomInputMultiplier, maxZoom, minZoom);

    // At a damping of 1, a frame of 0.02 s covers 2% of the gap. The clamp makes a frame of over a
    // second land on the target rather than pass it.
    currentPos_ += (targetPos_ - currentPos_) * Clamp01(moveDamping * Time::Delta());
    currentDistance_ += (targetDistance_ - currentDistance_) * Clamp01(zoomDamping * Time::Delta());
    // Taken from the size now shown, not from the target, so the pan limits shift along with the
    // view.
    zoomPercent_ = minZoom == maxZoom ? 0 : Clamp01((currentDistance_ - minZoom) / (maxZoom - minZoom));

    Owner().SetPosition({currentPos_.x, cameraHeight_, currentPos_.y});
    camera_->orthographicSize = currentDistance_;
}

void LargeMapCamera::Pan() {
    const Vec2 move(VirtualInput::Axis(moveInput + " X"), VirtualInput::Axis(moveInput + " Y"));
    targetPos_ = WithinLimits(targetPos_ - move * PanStep());
}

Vec2 LargeMapCamera::WithinLimits(Vec2 wanted) const {
    // At 0.625 the default left limits -1000 and -500 give -687.5, so a wanted x of -800 becomes
    // -687.5. The y of the vector is world z.
    const auto atZoom = [this](float farthest, float closest) { return Lerp(farthest, closest, zoomPercent_); };
    return {Limit(wanted.x, atZoom(zoomInLeftLimit, zoomOutLeftLimit), atZoom(zoomInRightLimit, zoomOutRightLimit)),
            Limit(wanted.y, atZoom(zoomInBottomLimit, zoomOutBottomLimit), atZoom(zoomInTopLimit, zoomOutTopLimit))};
}

void LargeMapCamera::FeedGesture(bool held, Vec2 drag, float magnification) const {
    // The view is twice the orthographic size high: at size 500 a drag of 0.1 is 100 world units.
    // Pan multiplies by PanStep, which the division cancels, and subtracts, so the ground goes
    // with the pointer.
    const Vec2 move = drag * 2.0f * currentDistance_ / PanStep();
    VirtualInput::SetButton(moveInputModifier, held);
    VirtualInput::SetAxis(moveInput + " X", move.x);
    VirtualInput::SetAxis(moveInput + " Y", move.y);
    // OnFrame subtracts this times zoomInputMultiplier, which leaves targetDistance_ /
    // magnification: 500 at 1.25 becomes 400. The magnification must not be 0.
    VirtualInput::SetAxis(zoomInput, targetDistance_ * (1 - 1 / magnification) / zoomInputMultiplier);
}

void LargeMapCamera::Describe(TypeBuilder<LargeMapCamera>& type) {
    type.Field("zoomDamping", &LargeMapCamera::zoomDamping)
        .Field("moveDamping", &LargeMapCamera::moveDamping)
        .Field("zoom", &LargeMapCamera::zoom)
        .With(DisplayName("Initial"))
        .Field("minZoom", &LargeMapCamera::minZoom)
        .With(DisplayName("Min"))
        .Field("maxZoom", &LargeMapCamera::maxZoom)
        .With(DisplayName("Max"))
        .Field("zoomInLeftLimit", &LargeMapCamera::zoomInLeftLimit)
        .With(DisplayName("Left"))
        .Field("zoomInRightLimit", &LargeMapCamera::zoomInRightLimit)
        .With(DisplayName("Right"))
        .Field("zoomInTopLimit", &LargeMapCamera::zoomInTopLimit)
        .With(DisplayName("Top"))
        .Field("zoomInBottomLimit", &LargeMapCamera::zoomInBottomLimit)
        .With(DisplayName("Bottom"))
        .Field("zoomOutLeftLimit", &LargeMapCamera::zoomOutLeftLimit)
        .With(DisplayName("Left"))
        .Field("zoomOutRightLimit", &LargeMapCamera::zoomOutRightLimit)
        .With(DisplayName("Right"))
        .Field("zoomOutTopLimit", &LargeMapCamera::zoomOutTopLimit)
        .With(DisplayName("Top"))
        .Field("zoomOutBottomLimit", &LargeMapCamera::zoomOutBottomLimit)
        .With(DisplayName("Bottom"))
        .Field("moveInputMultiplier", &LargeMapCamera::moveInputMultiplier)
        .Field("moveInput", &LargeMapCamera::moveInput)
        .Field("moveInputModifier", &LargeMapCamera::moveInputModifier)
        .Field("zoomInputMultiplier", &LargeMapCamera::zoomInputMultiplier)
        .Field("zoomInput", &LargeMapCamera::zoomInput)
        .State("camera", &LargeMapCamera::camera_)
        .State("cameraHeight", &LargeMapCamera::cameraHeight_)
        .State("targetPos", &LargeMapCamera::targetPos_)
        .State("currentPos", &LargeMapCamera::currentPos_)
        .State("targetDistance", &LargeMapCamera::targetDistance_)
        .State("currentDistance", &LargeMapCamera::currentDistance_)
        .Property("ZoomPercent", &LargeMapCamera::ZoomPercent);
}

Ref<LargeMapCamera> LargeMap::Camera() {
    // An empty result does not settle the matter: the next call searches again.
    if (!*cachedCamera) *cachedCamera = Scenes::Find<LargeMapCamera>(Include::Inactive);
    return *cachedCamera;
}

bool LargeMap::IsLargeMapCameraActive() {
    const Ref<LargeMapCamera> camera = Camera();
    return camera && camera->Owner().ActiveSelf();
}

void LargeMap::SetCameraState(bool activeState) {
    if (const Ref<LargeMapCamera> camera = Camera()) camera->Owner().SetActive(activeState);
    if (const Ref<MinimapCamera> camera = Minimap::Camera()) camera->Owner().SetActive(!activeState);
}

float LargeMap::GetCameraZoomPercentage() {
    const Ref<LargeMapCamera> camera = Camera();
    return camera ? camera->ZoomPercent() : 1;
}

void LargeMap::Describe(TypeBuilder<LargeMap>& type) {
    type.Static("Camera", &Camera)
        .Static("IsLargeMapCameraActive", &IsLargeMapCameraActive)
        .Static("GetCameraZoomPercentage", &GetCameraZoomPercentage);
}

void LargeMapGestures::OnFrame() {
    const Ref<LargeMapCamera> camera = LargeMap::Camera();
    if (!camera) return;
    const Pointer* first = nullptr;
    const Pointer* second = nullptr;
    for (const Pointer& pointer : Pointers::All()) {
        // A pointer that is no longer down still counts while it has a drag. Of three or more, the
        // first and the last are used.
        if (pointer.isDown || pointer.drag != Vec2()) (first ? second : first) = &pointer;
    }

    Vec2 drag = first ? first->drag : Vec2();
    // Takes the notches gathered since the last frame and resets them, so that they zoom once. Two
    // give 1.5625, minus one gives 0.8, none gives 1.
    float magnification = std::pow(kMagnificationPerNotch, std::exchange(notches_, 0));
    if (second) {
        drag = (first->drag + second->drag) / 2.0f;
        const float gap = glm::distance(first->position, second->position);
        // Position minus drag is where a pointer was before. A gap that grows from 200 to 300
        // magnifies by 1.5; a zero gap is left out, as it would divide by zero here or in
        // FeedGesture.
        const float gapBefore = glm::distance(first->position - first->drag, second->position - second->drag);
        if (gap > 0 && gapBefore > 0) magnification *= gap / gapBefore;
    }
    const float viewHeight = std::max(RectTransform::Of(Owner()).ScreenRect().Size().y, 1.0f);
    // Called without pointers too, so that the button and the axes go back to rest.
    camera->FeedGesture(first != nullptr, drag / viewHeight, magnification);
}

}  // namespace Quillfen::MinimapSystem
