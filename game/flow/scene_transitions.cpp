/*
 * Offers the trips between city and highway, in each direction through a button that opens a
 * dialog and a dialog that loads the scene. Both dialogs share their button wiring and description
 * through two templates. The highway offer also depends on the player driving, which is checked
 * each frame for the button and the dialog alike.
 */
#include "game/flow/scene_transitions.h"

#include "game/flow/scene_controller.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/enter_exit/enter_exit_manager.h"

namespace {

bool IsPlayerDriving() { return static_cast<bool>(Zolt_SceneManager::Instance()->activePlayerVehicle); }

template <class Dialog>
void ListenToButtons(Dialog& dialog) {
    // Dialog must have both buttons and its own Load; Hide comes from UIPanel.
    dialog.loadButton->onClick.Add(&dialog, &Dialog::Load);
    dialog.cancelButton->onClick.Add(&dialog, &Dialog::Hide);
}

template <class Dialog>
TypeBuilder<Dialog>& DescribeButtons(TypeBuilder<Dialog>& type) {
    // Returns the builder so that each dialog can chain its own scene field.
    return type.template Base<UIPanel>()
        .Field("loadButton", &Dialog::loadButton)
        .Field("cancelButton", &Dialog::cancelButton);
}

}  // namespace

void HighwayTransitionButton::OnStart() {
    button->onClick.Add(this, [] { HighwayLoadDialogPanel::Instance()->Show(); });
}

void HighwayTransitionButton::OnFrame() {
    // On the highway the first test fails, and the vehicle scene manager is not asked.
    button->Owner().SetActive(SceneController::IsSceneCity() && IsPlayerDriving());
}

void HighwayTransitionButton::Describe(TypeBuilder<HighwayTransitionButton>& type) {
    type.Field("button", &HighwayTransitionButton::button);
}

void CityTransitionButton::OnStart() {
    // SceneController records the kind of scene on creation, so it is known by now and one check
    // is enough.
    Owner().SetActive(SceneController::IsSceneHighway());
    Owner().Get<Button>()->onClick.Add(this, [] { CityLoadDialogPanel::Instance()->Show(); });
}

void HighwayLoadDialogPanel::OnCreate() {
    ListenToButtons(*this);
    // Closes the dialog as soon as getting out is requested; OnFrame catches the other ways in
    // which driving can end.
    Kel_EnterExitManager::OnGetOutRequested->Add(this, &HighwayLoadDialogPanel::Hide);
}

void HighwayLoadDialogPanel::OnFrame() {
    if (!IsPlayerDriving()) Hide();
}

void HighwayLoadDialogPanel::Describe(TypeBuilder<HighwayLoadDialogPanel>& type) {
    DescribeButtons(type).Field("highwayScene", &HighwayLoadDialogPanel::highwayScene);
}

void CityLoadDialogPanel::OnCreate() { ListenToButtons(*this); }

void CityLoadDialogPanel::Describe(TypeBuilder<CityLoadDialogPanel>& type) {
    DescribeButtons(type).Field("cityScene", &CityLoadDialogPanel::cityScene);
}
