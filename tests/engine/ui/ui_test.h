#pragma once

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "tests/support/engine_test.h"

/// A screen canvas at its reference size, where a unit is a pixel.
class UiTest : public EngineTest {
protected:
    /// An image whose bottom left corner is at `corner` from its parent's.
    static SceneObject& Panel(SceneObject& parent, Vec2 corner, Vec2 size) {
        SceneObject& panel = parent.AddChild("Panel");
        panel.Add<RectTransform>().Place(Anchor::kBottomLeft, corner, size);
        panel.Add<UiImage>();
        return panel;
    }

    static Rect PixelsOf(SceneObject& widget) {
        Ui::UpdateLayout();
        return RectTransform::Of(widget).ScreenRect();
    }

    SceneObject& canvas_ = Spawn<Canvas>().Owner();
};

MATCHER_P2(Spans, min, max, "") {
    *result_listener << "which spans " << testing::PrintToString(arg.min) << " to " << testing::PrintToString(arg.max);
    return glm::distance(arg.min, min) < 0.01f && glm::distance(arg.max, max) < 0.01f;
}
