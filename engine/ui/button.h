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

/// Lets Escape close what its object shows, a dialog or a panel: through `closeButton` when it has one, so that closing
/// does all that the button does, or else by hiding the object. Of those showing, the one shown last goes first.
class EscapeCloses final : public Component {
public:
    Ref<Button> closeButton;

    static void Describe(TypeBuilder<EscapeCloses>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};
