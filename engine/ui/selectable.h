#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

/// A control. It shows its state on its own graphic and on all below it, one of which must catch pointers.
class Selectable : public Widget, public IPointerDownHandler, public IPointerUpHandler, public IPointerHoverHandler {
public:
    bool interactable = true;
    /// Mixed into the control's colours, by their alpha.
    Color hoverHighlight{1, 1, 1, 0.12f};
    Color pressedHighlight{0, 0, 0, 0.25f};
    Color disabledHighlight = kClear;
    float disabledOpacity = 0.4f;

    bool IsPressed() const { return interactable && presses_ > 0; }

    void OnPointerDown(const UiPointerEvent&) override { ++presses_; }
    void OnPointerUp(const UiPointerEvent&) override { presses_ = std::max(presses_ - 1, 0); }
    void OnPointerHover(bool hovering) override { hovered_ = hovering; }
    void Restyle(PaintStyle& style) const override;

    static void Describe(TypeBuilder<Selectable>& type);

private:
    int presses_ = 0;
    bool hovered_ = false;
};

/// Says why a control cannot be used: `note` shows exactly while the control is shown and not interactable. It goes on
/// the control's object.
class DisabledNote final : public Component {
public:
    Ref<SceneObject> note;

    static void Describe(TypeBuilder<DisabledNote>& type);

private:
    void OnLateFrame() override;
    void OnDisable() override;
};
