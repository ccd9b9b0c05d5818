/*
 * Decides each frame which parts of the character's HUD are visible, from the manager's active
 * player and the canvas's display type. The manager changes that type when the player gets in or
 * out, so nothing here tracks the vehicle.
 */
#include "vehicle/enter_exit/character_canvas.h"

#include "engine/input/input.h"
#include "vehicle/enter_exit/enter_exit_manager.h"
#include "vehicle/enter_exit/enter_exit_player.h"

namespace {

constexpr float kWalkedDistance = 4;

// Shared by all canvases, so a canvas that is created later does not bring the hint back.
PerRun<bool> hasWalked;

}  // namespace

void Kel_CharacterCanvas::PressNextCamera() {
    // Press and release follow at once, so one call counts as one press.
    VirtualInput::SetButton(kNextCameraButton, true);
    VirtualInput::SetButton(kNextCameraButton, false);
}

void Kel_CharacterCanvas::OnLateFrame() {
    const Ref<Kel_EnterExitPlayer> player = Kel_EnterExitManager::Instance()->activePlayer;
    const bool onFoot = player && displayType == kOnFoot;
    for (const Ref<SceneObject> panel : onFootPanels) panel->SetActive(onFoot);
    // `onFoot` implies that there is a player, so it has to be tested before the player is used.
    if (getInPrompt) getInPrompt->SetActive(onFoot && player->showGui && !player->IsInOutAnimationPlaying());
    if (getInKey) getInKey->SetActive(!Input::TouchInUse());
    if (keysHint) keysHint->SetActive(onFoot && ShowsKeysHint(player->Owner()));
}

bool Kel_CharacterCanvas::ShowsKeysHint(const SceneObject& character) {
    // The start is where the character is first seen on foot. The distance is a straight line from
    // there, so walking in a small circle does not dismiss the hint.
    if (!start_) start_ = character.Position();
    if (glm::distance(*start_, character.Position()) > kWalkedDistance) *hasWalked = true;
    return !*hasWalked && !Input::TouchInUse();
}

void Kel_CharacterCanvas::Describe(TypeBuilder<Kel_CharacterCanvas>& type) {
    type.Field("displayType", &Kel_CharacterCanvas::displayType)
        .Field("onFootPanels", &Kel_CharacterCanvas::onFootPanels)
        .Field("getInPrompt", &Kel_CharacterCanvas::getInPrompt)
        .Field("getInKey", &Kel_CharacterCanvas::getInKey)
        .Field("keysHint", &Kel_CharacterCanvas::keysHint)
        .Field("nextCameraButton", &Kel_CharacterCanvas::nextCameraButton)
        .Method("Interact", Kel_InputManager::Interact)
        .Method("PressNextCamera", PressNextCamera);
}
