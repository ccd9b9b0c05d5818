#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

/// Moves a child that is larger than itself, by dragging or with the wheel. Add a `RectMask` to hide the rest.
class ScrollView final : public Widget, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Optional: a child that is stretched along the scrolling axis to show the part in view, and hidden if all is.
    Ref<RectTransform> thumb;
    /// If its rectangle fits its content, it grows no larger than this.
    Vec2 maxFitSize{10000, 10000};

    /// From 0 with the content's left or bottom edge in view to 1 with its right or top edge; 0 if it all fits.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnPointerDown(const UiPointerEvent&) override { velocity_ = {}; }
    void OnBeginDrag(const UiPointerEvent& event) override;
    void OnDrag(const UiPointerEvent& event) override;
    void OnEndDrag(const UiPointerEvent&) override { dragging_ = false; }
    void OnScroll(const UiPointerEvent& event) override;
    float ContentSize(Axis2D axis) override;
    bool ArrangeChildren(Axis2D axis) override;

    static void Describe(TypeBuilder<ScrollView>& type);

private:
    void OnFrame() override;
    bool Scrolls(Axis2D axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Vec2 Overflow() const;
    /// By how much the content moves, in canvas units.
    void MoveContent(Vec2 offset);
    void PlaceThumb(Axis2D axis);

    Vec2 scrolled_;  // How far the view is from the content's left and top edges.
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    bool dragging_ = false;
};
