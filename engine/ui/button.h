#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

class Button final : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<> onClick;

    void OnPointerClick(const UiPointerEvent&) override {
        if (interactable) onClick.Raise();
    }

    static void Describe(TypeBuilder<Button>& type);
};
