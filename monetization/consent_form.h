#pragma once

#include "engine/scene/component.h"

/// Shows the dialog that stands in for a consent service's form, for as long as the local provider has it open.
class ConsentForm final : public Component {
public:
    Ref<SceneObject> dialog;

    /// For the dialog's buttons.
    void Answer(bool consents);

    static void Describe(TypeBuilder<ConsentForm>& type);

private:
    void OnFrame() override;
};
