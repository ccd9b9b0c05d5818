#pragma once

#include "engine/scene/component.h"

/// The boot scene's one job: go on to the scene that the game starts in.
class Bootloader final : public Component {
public:
    Ref<SceneObject> ramWarning;

    void CloseGame();

    static void Describe(TypeBuilder<Bootloader>& type);

private:
    void OnCreate() override;
};
