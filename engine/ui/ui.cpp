/*
 * Answers where a widget is on screen and what a pointer would hit there, and registers the UI
 * component types. The questions go to the canvas system, and layout is brought up to date first,
 * so the answers hold even between frames. Locate combines the widget's own state, a hit test at
 * its centre and the masks above it.
 */
#include "engine/ui/ui.h"

#include "engine/render/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/floating_number.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/localization.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace {

// Climbs from mask to mask, since an outer mask can hide what an inner one admits. A disabled mask
// hides nothing, but the climb goes on past it.
bool IsMaskedOut(const SceneObject& widget, Vec2 pixel) {
    const Ref<RectMask> mask = widget.GetInParent<RectMask>();
    if (!mask) return false;
    if (mask->Enabled() && !mask->Admits(mask->Rectangle().ScreenToLocal(pixel))) return true;
    const Ref<SceneObject> above = mask->Owner().Parent();
    return above && IsMaskedOut(*above, pixel);
}

}  // namespace

void Ui::UpdateLayout() { CanvasSystem::Get().LayOutScreen(); }

Ref<SceneObject> Ui::HitTest(Vec2 pixel) {
    UpdateLayout();
    return CanvasSystem::Get().HitTest(pixel);
}

Ui::Target Ui::Locate(const SceneObject& widget) {
    const Ref<RectTransform> rectangle = widget.Get<RectTransform>();
    const Ref<Canvas> canvas = widget.GetInParent<Canvas>();
    // The empty target has visible off, so IsReachable is false for it.
    if (!rectangle || !widget.ActiveInHierarchy() || !canvas || !canvas->Enabled() ||
        canvas->space != CanvasSpace::Screen)
        return {};

    // The rectangle is read only after this, or the centre could be that of an outdated layout.
    UpdateLayout();
    const Vec2 center = rectangle->ScreenRect().Center();
    const Ref<SceneObject> hit = CanvasSystem::Get().HitTest(center);
    // A hit above the widget is behind it, as a button is behind its label.
    const bool covered = hit && !hit->IsWithin(widget) && !widget.IsWithin(*hit);
    // Visibility and cover are separate: a centre where nothing catches the pointer has no cover
    // but can still be visible.
    return {.center = center,
            .visible = Rect{{}, Screen::Size()}.Contains(center) && !IsMaskedOut(widget, center),
            .coveredBy = covered ? hit : nullptr};
}

void RegisterUi(Registry& registry) {
    registry.AddTypes<RectTransform, Canvas, CanvasGroup, RectMask, UiImage, RawImage, Text, Button, Slider, Dropdown,
                      ScrollView, ListLayout, GridLayout, LocalizedText, FloatingNumber, DisabledNote, EscapeCloses>();
}
