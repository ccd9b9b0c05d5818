/*
 * Ties each widget to its rectangle, whose list holds the enabled widgets, and applies masks to
 * the paint style.
 */
#include "engine/ui/widget.h"

RectTransform& Widget::Rectangle() const {
    // Looked up on first use and then kept.
    if (!rectangle_) rectangle_ = RectTransform::Of(Owner());
    return *rectangle_;
}

void Widget::OnEnable() { Rectangle().widgets_.push_back(this); }

void Widget::OnDisable() {
    // Uses the kept rectangle directly, so disabling never looks one up.
    if (rectangle_) std::erase(rectangle_->widgets_, this);
}

void Widget::Describe(TypeBuilder<Widget>& type) { type.ExecutionOrder(kEngineExecutionOrder); }

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<Widget>()
        .Field("color", &Graphic::color)
        .Field("blocksPointer", &Graphic::blocksPointer)
        .Field("coversLabels", &Graphic::coversLabels);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<Widget>().Field("alpha", &CanvasGroup::alpha).Field("blocksPointer", &CanvasGroup::blocksPointer);
}

void RectMask::Restyle(PaintStyle& style) const {
    const Rect own = Rectangle().ScreenRect();
    style.clip.min = glm::max(style.clip.min, glm::round(own.min));
    // Masks intersect. If they don't overlap, the maximum stops at the minimum, so the clip is
    // empty and not inverted.
    style.clip.max = glm::max(glm::min(style.clip.max, glm::round(own.max)), style.clip.min);
}
