/*
 * Keeps a flag that is true from press to release, for other code to read.
 */
#pragma once

#include "engine/ui/button.h"

/// Tells whether the widget on its object is being held down.
class Zolt_Button final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool IsPressed = false;

    void OnPointerDown(const UiPointerEvent&) override {
        // A widget without a Button takes every press; one whose Button is not interactable takes
        // none.
        if (!button_ || button_->interactable) IsPressed = true;
    }
    void OnPointerUp(const UiPointerEvent&) override { IsPressed = false; }

    static void Describe(TypeBuilder<Zolt_Button>& type) {
        type.State("IsPressed", &Zolt_Button::IsPressed).State("button", &Zolt_Button::button_);
    }

private:
    void OnCreate() override { button_ = Owner().Get<Button>(); }
    // Hiding the object ends the hold, even if no release arrives.
    void OnDisable() override { IsPressed = false; }

    Ref<Button> button_;
};
