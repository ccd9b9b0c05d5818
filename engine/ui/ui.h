#pragma once

#include "engine/scene/component.h"

class Registry;

/// Questions about the screen canvases. They need no graphics. Positions are pixels from the bottom left.
namespace Ui {

/// Brings every screen canvas up to date, as happens before each frame is drawn.
void UpdateLayout();

/// The topmost widget that catches a pointer there.
Ref<SceneObject> HitTest(Vec2 pixel);

/// Where to press a widget, and whether that would work.
struct Target {
    Vec2 center;
    /// Active, under a screen canvas, and with its centre inside the window and its masks.
    bool visible = false;
    /// What a pointer at the centre would land on instead of this widget.
    Ref<SceneObject> coveredBy;

    bool IsReachable() const { return visible && !coveredBy; }
};
Target Locate(const SceneObject& widget);

}  // namespace Ui

void RegisterUi(Registry& registry);
