/*
 * Saves the character's pose on leaving a car and on destruction, and restores it on creation
 * unless the stored flag says the player was driving.
 */
#include "game/player/player_save_load.h"

#include "game/player/saved_pose.h"
#include "vehicle/core/keystash_x.h"
#include "vehicle/enter_exit/enter_exit_player.h"

namespace {

constexpr const char* kPosePrefix = "player";
constexpr const char* kInVehicleKey = "player_in_vehicle";

}  // namespace

void PlayerSaveLoad::OnCreate() {
    Kel_EnterExitPlayer::OnKelPlayerEnteredAVehicle->Add(this, [] { Zolt_KeystashX::SetBool(kInVehicleKey, true); });
    Kel_EnterExitPlayer::OnKelPlayerExitedFromAVehicle->Add(this, [this] {
        SavedPose::Save(kPosePrefix, Owner());
        Zolt_KeystashX::SetBool(kInVehicleKey, false);
    });
    // A character still flagged as driving keeps its scene pose here and waits for a car to take
    // it in.
    if (!Zolt_KeystashX::GetBool(kInVehicleKey)) Owner().SetWorldPose(SavedPose::Load(kPosePrefix, Owner()));
}

void PlayerSaveLoad::OnDestroy() { SavedPose::Save(kPosePrefix, Owner()); }
