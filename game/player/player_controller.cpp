/*
 * Keeps one flag, isFirstPerson_, and makes the scene match it: a key press flips the flag, and
 * ApplyView then sets both movement controllers, both cameras and the character's meshes from it.
 * OnCreate has to collect the components before its own ApplyView call, which starts the character
 * in third person whatever the scene data had switched on.
 */
#include "game/player/player_controller.h"

#include "engine/character/first_person_controller.h"
#include "engine/character/third_person_controller.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/scene_controller.h"
#include "game/player/player_save_load.h"
#include "vehicle/enter_exit/character_canvas.h"

namespace {

/// The key is the one that changes the camera in a car.
bool WantsNextCamera() {
    // Pressing several of these in the same frame still counts as one switch.
    return VirtualInput::WasPressed(Kel_CharacterCanvas::kNextCameraButton) || Input::WasPressed(Key::C) ||
           Input::WasPressed(PadButton::North);
}

}  // namespace

void PlayerController::NextCharacterMode() {
    isFirstPerson_ = !isFirstPerson_;
    ApplyView();
}

void PlayerController::OnCreate() {
    characterMeshRenderers_ = Owner().GetAllInChildren<MeshRenderer>();
    thirdPersonController_ = Owner().Get<ThirdPersonController>();
    firstPersonController_ = Owner().Get<FirstPersonController>();
    // Without this component the character's pose is neither loaded nor saved, so a walk on the
    // highway leaves the pose stored in the city as it was.
    if (remembersPose && !SceneController::IsSceneHighway()) saveLoad_ = Owner().Add<PlayerSaveLoad>();
    ApplyView();
}

void PlayerController::OnFrame() {
    if (WantsNextCamera()) NextCharacterMode();
}

void PlayerController::ApplyView() {
    thirdPersonController_->SetEnabled(!isFirstPerson_);
    thirdPersonCamera->SetActive(!isFirstPerson_);
    firstPersonController_->SetEnabled(isFirstPerson_);
    firstPersonCamera->SetActive(isFirstPerson_);
    // The list was filled once in OnCreate, so a mesh attached later is not hidden in first
    // person.
    for (const Ref<MeshRenderer> renderer : characterMeshRenderers_) renderer->SetEnabled(!isFirstPerson_);
}

void PlayerController::Describe(TypeBuilder<PlayerController>& type) {
    type.Field("firstPersonCamera", &PlayerController::firstPersonCamera)
        .Field("thirdPersonCamera", &PlayerController::thirdPersonCamera)
        .Field("remembersPose", &PlayerController::remembersPose)
        .State("thirdPersonController", &PlayerController::thirdPersonController_)
        .State("firstPersonController", &PlayerController::firstPersonController_)
        .State("saveLoad", &PlayerController::saveLoad_)
        .State("characterMeshRenderers", &PlayerController::characterMeshRenderers_)
        .Property("IsFirstPerson", &PlayerController::IsFirstPerson)
        .Method("NextCharacterMode", &PlayerController::NextCharacterMode);
}
