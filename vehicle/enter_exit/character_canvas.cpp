#include "vehicle/enter_exit/character_canvas.h"

#include "engine/input/input.h"
#include "vehicle/enter_exit/enter_exit_manager.h"
#include "vehicle/enter_exit/enter_exit_player.h"

void Kel_CharacterCanvas::PressNextCamera() {
    VirtualInput::SetButton(kNextCameraButton, true);
    VirtualInput::SetButton(kNextCameraButton, false);
}

void Kel_CharacterCanvas::OnLateFrame() {
    const Ref<Kel_EnterExitPlayer> player = Kel_EnterExitManager::Instance()->activePlayer;
    const bool onFoot = player && displayType == kOnFoot;
    for (const Ref<SceneObject> panel : onFootPanels) panel->SetActive(onFoot);
    if (getInPrompt) getInPrompt->SetActive(onFoot && player->showGui && !player->IsInOutAnimationPlaying());
    if (getInKey) getInKey->SetActive(!Input::TouchInUse());
}

void Kel_CharacterCanvas::Describe(TypeBuilder<Kel_CharacterCanvas>& type) {
    type.Field("displayType", &Kel_CharacterCanvas::displayType)
        .Field("onFootPanels", &Kel_CharacterCanvas::onFootPanels)
        .Field("getInPrompt", &Kel_CharacterCanvas::getInPrompt)
        .Field("getInKey", &Kel_CharacterCanvas::getInKey)
        .Field("nextCameraButton", &Kel_CharacterCanvas::nextCameraButton)
        .Method("Interact", Kel_InputManager::Interact)
        .Method("PressNextCamera", PressNextCamera);
}
