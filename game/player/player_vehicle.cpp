/*
 * Ties a purchasable car to the keystash, the minimap and the enter and exit events. OnCreate
 * finds the car's parts, applies ownership, subscribes to the two events and then loads the parked
 * pose; OnStart puts the player back in if the stored flag says so. After that the events keep the
 * flag and the map markers up to date, and in the city the pose is written at each exit and on
 * destruction.
 */
#include "game/player/player_vehicle.h"

#include "game/flow/scene_controller.h"
#include "game/fuel/fuel_dialogs.h"
#include "game/player/saved_pose.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/core/keystash_x.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/zolt.h"
#include "vehicle/enter_exit/enter_exit_manager.h"
#include "vehicle/enter_exit/enter_exit_player.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"

namespace {

constexpr const char* kInVehicleKey = "_in_vehicle";
/// Seconds. By then the character, the cameras and the HUD have all started.
constexpr float kReentryDelay = 0.1f;

bool IsViewFirstPerson() {
    const Ref<Zolt_Camera> camera = Zolt_SceneManager::Instance()->activePlayerCamera;
    return camera && camera->cameraMode == Zolt_Camera::CameraMode::FPS;
}

}  // namespace

// Read by key and not from a member, so it needs no OnCreate first: an Identifier of "van" gives
// the key "van_in_vehicle".
bool PlayerVehicle::PlayerInVehicle() const { return Zolt_KeystashX::GetBool(Identifier + kInVehicleKey); }

void PlayerVehicle::SetPlayerInVehicle(bool inVehicle) {
    Zolt_KeystashX::SetBool(Identifier + kInVehicleKey, inVehicle);
}

void PlayerVehicle::OnPurchased() {
    // Has to come first, because UpdateStatus reads the flag that this call stores.
    PurchasableItem::OnPurchased();
    UpdateStatus();
}

void PlayerVehicle::OnCreate() {
    carController_ = Owner().Get<Zolt_CarController>();
    carFuelTank_ = Owner().GetInChildren<Zolt_FuelTank>();
    enterExitComponent_ = Owner().Get<Kel_EnterExitVehicle>();
    UpdateStatus();
    Kel_EnterExitPlayer::OnKelPlayerEnteredAVehicle->Add(this, &PlayerVehicle::OnPlayerEntered);
    Kel_EnterExitPlayer::OnKelPlayerExitedFromAVehicle->Add(this, &PlayerVehicle::OnPlayerExited);
    LoadPosition();
}

void PlayerVehicle::OnStart() {
    if (PlayerInVehicle()) StartRoutine(TakePlayerBackIn());
}

void PlayerVehicle::OnFrame() {
    if (character) character->SetActive(enterExitComponent_->driver && !IsViewFirstPerson());
    if (carFuelTank_ && carFuelTank_->fuelTankCapacity <= 0) {
        const Ref<OutOfFuelDialogPanel> dialog = OutOfFuelDialogPanel::Instance();
        // The tank is checked every frame, so without this test an empty one would call Show again
        // and again while the dialog is up.
        if (!dialog->IsShowing()) dialog->Show(carController_);
    }
}

void PlayerVehicle::OnPlayerEntered(Ref<Kel_EnterExitPlayer>, Ref<Kel_EnterExitVehicle> vehicle) {
    const bool isThisCar = vehicle == enterExitComponent_;
    // Each listening car hears of an entry into any car. Those not entered clear their flags, so
    // two loaded cars with different identifiers do not both claim the player at the next start.
    SetPlayerInVehicle(isThisCar);
    ShowOnMap(isThisCar);
}

void PlayerVehicle::OnPlayerExited() {
    // This also runs in cars that were parked all along; each saves where it stands now.
    SavePosition();
    ShowOnMap(false);
    // From the highway there is no walking home: the city takes the player back into this car.
    if (SceneController::IsSceneCity()) SetPlayerInVehicle(false);
}

void PlayerVehicle::UpdateStatus() {
    enterExitComponent_->SetEnabled(IsPurchased());
    minimapIcon->SetActive(IsPurchased());
}

void PlayerVehicle::ShowOnMap(bool isDriven) {
    minimapTarget->SetActive(isDriven);
    minimapIcon->SetActive(!isDriven && IsPurchased());
}

void PlayerVehicle::LoadPosition() {
    // Loading is barred on the highway, while saving is limited to the city, so a scene that is
    // neither places the car but writes nothing back.
    if (SceneController::IsSceneHighway()) return;
    const Pose pose = SavedPose::Load(Identifier, Owner());
    Zolt::Transport(carController_, pose.position, pose.rotation);
}

void PlayerVehicle::SavePosition() const {
    if (SceneController::IsSceneCity()) SavedPose::Save(Identifier, Owner());
}

Routine PlayerVehicle::TakePlayerBackIn() {
    co_await Seconds(kReentryDelay);
    // If there is no player after the delay, the stored flag is left as it is, so the next start
    // tries again.
    if (const Ref<Kel_EnterExitPlayer> player = Kel_EnterExitManager::Instance()->activePlayer) {
        player->GetInImmediately(enterExitComponent_);
    }
}

void PlayerVehicle::Describe(TypeBuilder<PlayerVehicle>& type) {
    type.Base<PurchasableItem>()
        .Field("minimapTarget", &PlayerVehicle::minimapTarget)
        .Field("minimapIcon", &PlayerVehicle::minimapIcon)
        .Field("character", &PlayerVehicle::character)
        .State("carController", &PlayerVehicle::carController_)
        .State("carFuelTank", &PlayerVehicle::carFuelTank_)
        .State("enterExitComponent", &PlayerVehicle::enterExitComponent_)
        .Property("PlayerInVehicle", &PlayerVehicle::PlayerInVehicle);
}
