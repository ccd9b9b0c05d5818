/*
 * Picks a control's look from its state, and shows or hides the note that goes with a disabled
 * control. Pointer handlers only record state, which `Restyle` reads when a style is asked for.
 */
#include "engine/ui/selectable.h"

// Disabled outranks pressed, and pressed outranks hovered. Opacity is multiplied, so it adds to
// any fading already in the style.
void Selectable::Restyle(PaintStyle& style) const {
    if (!interactable) {
        style.highlight = disabledHighlight;
        style.opacity *= disabledOpacity;
    } else if (IsPressed()) {
        style.highlight = pressedHighlight;
    } else if (hovered_) {
        style.highlight = hoverHighlight;
    }
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Base<Widget>()
        .Field("interactable", &Selectable::interactable)
        .Field("hoverHighlight", &Selectable::hoverHighlight)
        .Field("pressedHighlight", &Selectable::pressedHighlight)
        .Field("disabledHighlight", &Selectable::disabledHighlight)
        .Field("disabledOpacity", &Selectable::disabledOpacity)
        .Property("IsPressed", &Selectable::IsPressed);
}

void DisabledNote::Describe(TypeBuilder<DisabledNote>& type) { type.Field("note", &DisabledNote::note); }

void DisabledNote::OnLateFrame() {
    const Ref<Selectable> control = Owner().Get<Selectable>();
    if (note) note->SetActive(control && !control->interactable);
}

void DisabledNote::OnDisable() {
    // The late frame that would update the note belongs to this component, so the note is hidden
    // here as the component goes.
    if (note) note->SetActive(false);
}
