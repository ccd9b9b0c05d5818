/*
 * Runs the canvases through a frame: pointer events, layout, then drawing over the screen and into
 * each camera's picture. Its constructor hooks these steps to frame phases and renderer events,
 * and they share one list of enabled canvases. Layout sorts that list by `sortOrder`; screen
 * drawing walks it forwards and hit testing backwards, so the canvas painted last is hit first.
 * World canvases are instead ordered by distance for each camera, and give way to screen widgets
 * and nearer labels.
 */
#include "engine/ui/canvas_system.h"

#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_phase.h"
#include "engine/ui/painter.h"

namespace {

PerRun<CanvasSystem> canvasSystem;

/// The share of a world canvas's range over which it fades out.
constexpr float kFadeShare = 0.15f;

// Tries the children from last to first, and the object itself only after them. A widget that does
// not admit the point shuts out its whole subtree. An object without widgets passes the test on to
// its children but is never hit itself, since `all_of` holds and `any_of` fails on an empty list.
Ref<SceneObject> HitWithin(const RectTransform& rectangle, Vec2 pixel) {
    const std::vector<Widget*>& widgets = rectangle.Widgets();
    const Vec2 local = widgets.empty() ? Vec2() : rectangle.ScreenToLocal(pixel);
    if (!std::ranges::all_of(widgets, [local](Widget* widget) { return widget->Admits(local); })) return nullptr;

    SceneObject& object = rectangle.Owner();
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        const Ref<RectTransform> child = object.Child(i).ActiveSelf() ? object.Child(i).Get<RectTransform>() : nullptr;
        // A nested canvas is listed in `CanvasSystem` while enabled and takes its own turn there.
        if (!child || child->IsCanvas()) continue;
        if (const Ref<SceneObject> hit = HitWithin(*child, pixel)) return hit;
    }
    return std::ranges::any_of(widgets, [local](Widget* widget) { return widget->IsHit(local); }) ? &object : nullptr;
}

// An orthographic size of 5 in a picture 1000 pixels high gives 1000 / 10 = 100 pixels to a metre
// at any distance. In perspective the distance counts as at least the near clip, so that the
// result does not shoot up close to the camera.
float PixelsPerMetre(const Camera& camera, float distance) {
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : std::max(distance, camera.nearClip) * std::tan(camera.fieldOfView / 2 * kDegToRad);
    return camera.PixelSize().y / (2 * halfHeight);
}

/// How much a world canvas grows or shrinks to keep within its sizes in the camera's picture.
float GrowthOf(const Canvas& canvas, const Camera& camera, float distance) {
    if (canvas.minScreenScale <= 0 && canvas.maxScreenScale <= 0) return 1;
    const Vec2 ratio = camera.PixelSize() / Canvas::kReferenceSize;
    const float pixelsPerUnit = PixelsPerMetre(camera, distance) * std::abs(canvas.Owner().WorldScale().y);
    if (pixelsPerUnit <= 0) return 1;
    // How many of the canvas's own units make one screen canvas unit. In a 1280 x 720 picture, at
    // 0.5 pixels to a unit, this is 2: a `minScreenScale` of 0.8 then asks for a growth of 1.6,
    // and a `maxScreenScale` of 0.6 cuts that to 1.2. The upper limit is applied last, so it wins
    // if the two conflict.
    const float screenUnit = std::min(ratio.x, ratio.y) / pixelsPerUnit;
    float growth = std::max(canvas.minScreenScale * screenUnit, 1.0f);
    if (canvas.maxScreenScale > 0) growth = std::min(growth, canvas.maxScreenScale * screenUnit);
    return growth;
}

bool IsInView(const Canvas& canvas, const Camera& camera, float distance) {
    // Both limits are exclusive, so with `minDistance` at 0 a canvas at distance 0 is dropped, and
    // `DrawWorld` can divide by the distance.
    if (distance >= canvas.maxDistance || distance <= canvas.minDistance) return false;
    if (!camera.cullingMask.Contains(canvas.Owner().GetLayer())) return false;
    // The full diagonal, as drawn, bounds how far the canvas can extend from its position. It is
    // kept until it lies that far behind the camera, as part of it may still be in front.
    const float reach = glm::length(canvas.Rectangle().Size()) * std::abs(canvas.Owner().WorldScale().x) *
                        GrowthOf(canvas, camera, distance);
    return glm::dot(canvas.Owner().Position() - camera.Owner().Position(), camera.Owner().Forward()) > -reach;
}

// Rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The screen rectangles that floating labels keep out from under: dialogs, buttons, panels and the like.
void CollectCovers(const RectTransform& rectangle, std::vector<Rect>& covers) {
    const std::vector<Widget*>& widgets = rectangle.Widgets();
    // The centre stands for the whole rectangle: what does not admit it is left out with all its
    // children.
    const Vec2 centre = rectangle.LocalRect().Center();
    if (!std::ranges::all_of(widgets, [centre](Widget* widget) { return widget->Admits(centre); })) return;
    if (std::ranges::any_of(widgets, [centre](Widget* widget) { return widget->Covers(centre); }))
        covers.push_back(rectangle.ScreenRect());

    SceneObject& object = rectangle.Owner();
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Ref<RectTransform> child = object.Child(i).ActiveSelf() ? object.Child(i).Get<RectTransform>() : nullptr;
        if (child && !child->IsCanvas()) CollectCovers(*child, covers);
    }
}

/// The box around a world canvas in the camera's picture; none if part of it lies behind the camera.
std::optional<Rect> ScreenBoxOf(const Canvas& canvas, const Camera& camera, float growth) {
    const Rect local = canvas.Rectangle().LocalRect();
    // Starts inside out, so that the first corner sets both ends.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    // All four corners are needed, since a canvas turned in the world need not have its extremes
    // at `min` and `max`. Growth is applied about the object's origin.
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec3 screen = camera.WorldToScreenPoint(canvas.Owner().TransformPoint(Vec3(corner * growth, 0)));
        if (screen.z <= 0) return std::nullopt;
        box = {glm::min(box.min, Vec2(screen)), glm::max(box.max, Vec2(screen))};
    }
    return box;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    OnFramePhase(FramePhase::UiEvents).Add([this] { pointers_.RouteFrame(); });
    OnFramePhase(FramePhase::Layout).Add([this] { LayOutScreen(); });
    Renderer::OnDrawOverlay().Add([this](DrawList& list) { DrawScreen(list); });
    Renderer::OnDrawWorld().Add([this](DrawList& list, const Camera& camera) { DrawWorld(list, camera); });
}

CanvasSystem& CanvasSystem::Get() { return *canvasSystem; }

void CanvasSystem::LayOutScreen() {
    // Stable, so canvases with equal `sortOrder` keep their order, and one enabled later comes out
    // on top of them.
    if (!std::ranges::is_sorted(canvases_, {}, &Canvas::sortOrder))
        std::ranges::stable_sort(canvases_, {}, &Canvas::sortOrder);
    for (Canvas* canvas : canvases_) {
        if (canvas->space == CanvasSpace::Screen) canvas->UpdateLayout();
    }
}

Ref<SceneObject> CanvasSystem::HitTest(Vec2 pixel) const {
    if (!Rect{{}, Screen::Size()}.Contains(pixel)) return nullptr;
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        if ((*canvas)->space != CanvasSpace::Screen) continue;
        if (const Ref<SceneObject> hit = HitWithin((*canvas)->Rectangle(), pixel)) return hit;
    }
    return nullptr;
}

void CanvasSystem::DrawScreen(DrawList& list) {
    LayOutScreen();  // A capture can come at any time, such as after widgets have been destroyed.
    for (const Canvas* canvas : canvases_) {
        if (canvas->space == CanvasSpace::Screen) Painter(list, *canvas, 1).PaintCanvas(1);
    }
}

std::vector<Rect> CanvasSystem::ScreenCovers() const {
    std::vector<Rect> covers;
    for (const Canvas* canvas : canvases_) {
        if (canvas->space == CanvasSpace::Screen) CollectCovers(canvas->Rectangle(), covers);
    }
    return covers;
}

void CanvasSystem::DrawWorld(DrawList& list, const Camera& camera) const {
    std::vector<std::pair<float, Canvas*>> seen;
    for (Canvas* canvas : canvases_) {
        if (canvas->space != CanvasSpace::World) continue;
        const float distance = glm::distance(canvas->Owner().Position(), camera.Owner().Position());
        if (IsInView(*canvas, camera, distance)) seen.emplace_back(distance, canvas);
    }
    // Nearest first, so that nearer labels claim their place before farther ones are tested. The
    // painting below walks the same list backwards.
    std::ranges::stable_sort(seen, {}, [](const auto& entry) { return entry.first; });

    // Labels that float in the world keep out from under what is on the screen, such as a dialog, a button or the
    // wallet, and from under nearer labels: the nearest keeps its place, so that every label shown can be read.
    std::vector<Rect> taken = camera.targetTexture ? std::vector<Rect>() : ScreenCovers();
    std::vector<float> growths;
    growths.reserve(seen.size());
    for (const auto& [distance, canvas] : seen) {
        // Turned before its box is measured, because the corners are taken through the object's
        // transform.
        if (canvas->faceCamera) canvas->Owner().SetRotation(camera.Owner().Rotation());
        canvas->UpdateLayout();
        // Pushed before the `continue` below, since `growths` must match `seen` index for index.
        growths.push_back(GrowthOf(*canvas, camera, distance));
        // A picture for a texture hides no labels and leaves `covered_` as the last picture for
        // the screen set it.
        if (camera.targetTexture) continue;
        const std::optional<Rect> box =
            canvas->faceCamera ? ScreenBoxOf(*canvas, camera, growths.back()) : std::nullopt;
        // A canvas that does not face the camera has no box, so it is neither covered nor in the
        // way of others. A covered label claims no place either, and does not hide those behind
        // it.
        canvas->covered_ = box && std::ranges::any_of(taken, [&](const Rect& other) { return Overlap(*box, other); });
        if (box && !canvas->covered_) taken.push_back(*box);
    }

    // Back to front, and those that show through all else after the rest: otherwise a sign's lettering that is
    // drawn later would cover them.
    for (const bool onTop : {false, true}) {
        for (std::size_t i = seen.size(); i-- > 0;) {
            const auto [distance, canvas] = seen[i];
            if (canvas->alwaysOnTop != onTop || (!camera.targetTexture && canvas->covered_)) continue;
            // The nearer of the two limits decides. With a `maxDistance` of 120 the fade begins at
            // 102 metres; at 111 the margin is 1 - 0.925 = 0.075, and the opacity 0.075 / 0.15 =
            // 0.5.
            const float margin = std::min(1 - distance / canvas->maxDistance, 1 - canvas->minDistance / distance);
            const float opacity = Clamp01(margin / kFadeShare);
            Painter(list, *canvas, PixelsPerMetre(camera, distance), growths[i]).PaintCanvas(opacity);
        }
    }
}
