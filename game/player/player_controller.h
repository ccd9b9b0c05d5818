#pragma once

#include "engine/scene/component.h"

class FirstPersonController;
class MeshRenderer;
class PlayerSaveLoad;
class ThirdPersonController;

/// Switches the walking character between the third- and the first-person view.
class PlayerController final : public Component {
public:
    Ref<SceneObject> firstPersonCamera;
    Ref<SceneObject> thirdPersonCamera;
    /// Off in a scene whose places mean nothing in the city. On the highway nothing is saved either way.
    bool remembersPose = true;

    bool IsFirstPerson() const { return isFirstPerson_; }
    void NextCharacterMode();

    static void Describe(TypeBuilder<PlayerController>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ApplyView();

    Ref<ThirdPersonController> thirdPersonController_;
    Ref<FirstPersonController> firstPersonController_;
    Ref<PlayerSaveLoad> saveLoad_;
    std::vector<Ref<MeshRenderer>> characterMeshRenderers_;
    bool isFirstPerson_ = false;
};
