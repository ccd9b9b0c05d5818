/*
 * Each late frame works out whether the player is driving and switches the screen's objects to
 * match. Enabling looks up the scene manager that this check reads, then raises the spawned event;
 * disabling raises the destroyed one. The button handlers only forward to other classes.
 */
#include "vehicle/ui/ui_manager.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/core/enter_exit_settings.h"
#include "vehicle/core/events.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/zolt.h"
#include "vehicle/input/character_input_manager.h"

namespace {

constexpr float kUnderWayKmh = 25;

PerRun<bool> hasDriven;

/// The garage puts the player's camera away while it has the car.
bool IsDriving(const Zolt_SceneManager& scene) {
    // With a vehicle set, a missing camera still counts as driving; an inactive one does not.
    return scene.activePlayerVehicle && (!scene.activePlayerCamera || scene.activePlayerCamera->IsActiveAndEnabled());
}

}  // namespace

Ref<Zolt_UIManager> Zolt_UIManager::Instance() {
    // Searches again whenever the cached reference is empty.
    if (!instance_) instance_ = Scenes::Find<Zolt_UIManager>();
    return instance_;
}

void Zolt_UIManager::ChangeCamera() { Zolt::ChangeCamera(); }

void Zolt_UIManager::GetOut() { Kel_InputManager::Interact(); }

void Zolt_UIManager::OnEnable() {
    scene_ = Zolt_SceneManager::Instance();
    Zolt_Events::OnZoltUISpawned->Raise(this);
}

void Zolt_UIManager::OnDisable() { Zolt_Events::OnZoltUIDestroyed->Raise(this); }

void Zolt_UIManager::OnLateFrame() {
    const bool driving = scene_ && IsDriving(*scene_);
    for (const Ref<SceneObject> piece : drivingOnly) {
        if (piece) piece->SetActive(driving);
    }
    // Runs before the hint is updated, so at 26 the hint goes in this same frame, while exactly 25
    // leaves it up. Nothing here clears the flag, so slowing down does not bring the hint back.
    if (driving && scene_->activePlayerVehicle->absoluteSpeed() > kUnderWayKmh) *hasDriven = true;
    if (keysHint) keysHint->SetActive(driving && !*hasDriven && !Input::TouchInUse());
}

void Zolt_UIManager::Describe(TypeBuilder<Zolt_UIManager>& type) {
    using Self = Zolt_UIManager;
    type.Static("Instance", &Self::Instance)
        .Field("carGetInButton", &Self::carGetInButton)
        .Field("cameraButton", &Self::cameraButton)
        .Field("customization", &Self::customization)
        .Field("drivingOnly", &Self::drivingOnly)
        .Field("keysHint", &Self::keysHint)
        .Method("ChangeCamera", &Self::ChangeCamera)
        .Method("GetOut", &Self::GetOut);
}
