#pragma once

#include <map>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

/// Turns what the mouse and the fingers do into calls of the widgets' pointer handlers.
class PointerRouter {
public:
    void RouteFrame();

private:
    /// A pointer that went down on a widget.
    struct Grip {
        UiPointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool dragging = false;
    };

    void Press(const PointerEvent& event);
    void Lift(const PointerEvent& event);
    void ReleaseHiddenWidgets();
    void Hover(Ref<SceneObject> hit);
    static void Scroll(Ref<SceneObject> hit);
    static void Move(Grip& grip, Vec2 position);
    static void EndPress(Grip& grip);
    static void EndDrag(Grip& grip);

    std::map<PointerId, Grip> grips_;
    Ref<SceneObject> hovered_;
};
