/*
 * Fits a screen canvas to the window and then lays out its tree of widgets. `UpdateLayout` covers
 * the screen first, because the tree is laid out within the root's size; a world canvas keeps the
 * size it has. While enabled, a canvas is listed in `CanvasSystem`, which calls `UpdateLayout` on
 * it.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas_system.h"

float Canvas::ScreenScale() {
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    // The smaller ratio keeps both sides at or above the reference: 1920 x 1200 pixels give
    // min(1.5, 1.67) = 1.5, so the canvas measures 1280 x 800 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::UpdateLayout() {
    if (space == CanvasSpace::Screen) CoverScreen();
    Rectangle().LayOutTree();
}

void Canvas::CoverScreen() {
    SceneObject& object = Owner();
    RectTransform& rectangle = Rectangle().Resize(Screen::Size() / ScreenScale());
    // The parent's scale is divided out, so that a unit is `ScreenScale()` pixels under a scaled
    // parent too.
    const Vec3 scale = ScreenScale() / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1));
    const Pose pose{{Screen::Size() * rectangle.pivot, 0}, {}};
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (object.Position() != pose.position || object.Rotation() != pose.rotation) object.SetWorldPose(pose);
}

void Canvas::OnEnable() {
    Rectangle().isCanvas_ = true;
    CanvasSystem::Get().Add(*this);
}

void Canvas::OnDisable() { CanvasSystem::Get().Remove(*this); }

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("space", &Canvas::space)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("faceCamera", &Canvas::faceCamera)
        .Field("alwaysOnTop", &Canvas::alwaysOnTop)
        .Field("maxDistance", &Canvas::maxDistance)
        .Field("minDistance", &Canvas::minDistance)
        .Field("minScreenScale", &Canvas::minScreenScale)
        .Field("maxScreenScale", &Canvas::maxScreenScale)
        .Property("covered", &Canvas::Covered);
}
