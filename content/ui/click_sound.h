#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

/// Makes the control on its object click when it is used.
class ClickSound final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const UiPointerEvent& event) override;

    static void Describe(TypeBuilder<ClickSound>&) {}
};
