/*
 * Takes a character into and out of a car as a timed sequence around the door, and looks each
 * frame for a car to offer. GetIn and GetOut start a routine on the CoroutineManager, and its
 * handle in inOutCoroutine blocks a second request. The routine waits for the door and for the
 * manager's pause between switches, then calls GetInImmediately or GetOutImmediately. Those just
 * raise an event, and the manager that hears it does the actual switch.
 */
#include "vehicle/enter_exit/enter_exit_player.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/coroutine_manager.h"
#include "vehicle/cabin/door.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/enter_exit_settings.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/enter_exit/enter_exit_manager.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"

namespace {

using DoorStates = Zolt_Door::DoorStates;

constexpr float kReach = 1.5f;
/// A door takes about 1.4 s. One that has not made it by now is jammed, and the character squeezes past.
constexpr float kLongestDoorWait = 2.5f;

// The deadline is fixed once, when the wait is made, so each wait has its own 2.5 s. A missing
// door, or one destroyed meanwhile, ends the wait at the next check.
Wait WhileDoorIs(Ref<Zolt_Door> door, DoorStates state) {
    return Until([door, state, giveUpAt = Time::Now() + kLongestDoorWait] {
        return !door || door->State() != state || Time::Now() >= giveUpAt;
    });
}

/// Empty on a car that has none left.
Ref<Zolt_Door> DriverDoorFor(const SceneObject& character, const SceneObject& car) {
    const Ref<Zolt_Door> door = car.GetInChildren<Zolt_Door>();
    const Ref<Collider> body = character.Get<Collider>();
    const Ref<Collider> panel = door ? door->Owner().Get<Collider>() : nullptr;
    // The panel swings through the space where the character stands, so the two must not push each
    // other.
    if (body && panel) Physics::IgnoreCollision(*body, *panel);
    return door;
}

/// Ends when the door has opened, or has failed to, and the manager will not skip the switch.
Routine OpenDoor(Ref<Zolt_Door> door) {
    if (door) door->Open();
    co_await WhileDoorIs(door, DoorStates::Opening);
    // An entry or exit raised within a second of the last switch is skipped, which would leave the
    // door opened for nothing. Unlike the door wait, this one has no deadline.
    co_await Until([] { return Kel_EnterExitManager::Instance()->CanSwitch(); });
}

// The routines outlive the scene, so whatever they hold may be gone after a wait.

/// The driver shuts the door and then turns the key, so that the starter is heard after the door's thud. One who has
/// got out again by then leaves the engine as it is.
Routine StartEngineOnceShut(Ref<Kel_EnterExitPlayer> player, Ref<Kel_EnterExitVehicle> vehicle, Ref<Zolt_Door> door) {
    co_await WhileDoorIs(door, DoorStates::Closing);
    // This routine is not held in inOutCoroutine, so the player may have left or changed cars
    // during the wait.
    if (!player || !vehicle || player->inVehicle != vehicle) co_return;
    const Ref<Zolt_CarController> car = vehicle->CarController();
    if (!car) co_return;
    if (const Ref<Zolt_Engine> engine = car->Engine()) {
        engine->StartEngine();
    } else {
        car->StartEngine();
    }
}

Routine GetInRoutine(Ref<Kel_EnterExitPlayer> player, Ref<Kel_EnterExitVehicle> vehicle) {
    // Both references are used unchecked here, before the first wait. GetIn guarantees them.
    const Ref<Zolt_Door> door = DriverDoorFor(player->Owner(), vehicle->Owner());
    // A door still closing after an earlier exit finishes first, so that Open does not meet it
    // halfway.
    co_await WhileDoorIs(door, DoorStates::Closing);
    co_await OpenDoor(door);
    if (!player || !vehicle) co_return;

    player->GetInImmediately(vehicle);
    if (door) door->Close();
    // Started apart, so that getting in counts as finished without waiting for the door to shut
    // and the engine to start.
    CoroutineManager::Start(StartEngineOnceShut(player, vehicle, door));
}

Routine GetOutRoutine(Ref<Kel_EnterExitPlayer> player, Ref<Zolt_CarController> car) {
    const Ref<Zolt_Door> door = DriverDoorFor(player->Owner(), player->inVehicle->Owner());
    co_await WhileDoorIs(door, DoorStates::Closing);
    if (car) car->KillEngine();
    co_await OpenDoor(door);

    // GetOutImmediately checks inVehicle itself, which may have been emptied during the waits.
    if (player) player->GetOutImmediately();
    if (door) door->Close();
}

}  // namespace

void Kel_EnterExitPlayer::GetIn(Ref<Kel_EnterExitVehicle> vehicle) {
    if (!inOutCoroutine && vehicle) inOutCoroutine = CoroutineManager::Start(GetInRoutine(this, vehicle));
}

void Kel_EnterExitPlayer::GetOut() {
    if (inOutCoroutine || !inVehicle) return;
    const Ref<Zolt_CarController> car = inVehicle->CarController();
    const Ref<Kel_EnterExitSettings> settings = Kel_EnterExitSettings::Instance();
    // Exactly at the limit the driver may still get out. Without a controller or settings there is
    // no limit. The speed is tested just here, not again once the door is open.
    if (car && settings && car->absoluteSpeed() > settings->enterExitSpeedLimit) return;
    inOutCoroutine = CoroutineManager::Start(GetOutRoutine(this, car));
}

void Kel_EnterExitPlayer::GetInImmediately(Ref<Kel_EnterExitVehicle> vehicle) {
    OnKelPlayerEnteredAVehicle->Raise(this, vehicle);
}

void Kel_EnterExitPlayer::GetOutImmediately() {
    if (inVehicle) OnKelPlayerExitedFromAVehicle->Raise(this, inVehicle);
}

void Kel_EnterExitPlayer::OnCreate() {
    if (isTPSController) characterCamera = Owner().GetInChildren<Camera>();
}

void Kel_EnterExitPlayer::OnEnable() {
    Kel_EnterExitManager::Instance();  // Someone has to hear it.
    OnKelPlayerSpawned->Raise(this);
}

void Kel_EnterExitPlayer::OnStart() {
    // The manager's waitTime begins at 5, so this first entry is not held back by the pause
    // between switches.
    if (playerStartsAsInVehicle && inVehicle) GetInImmediately(inVehicle);
}

void Kel_EnterExitPlayer::OnFrame() {
    if (!canControl) return;
    const auto hit = Physics::Raycast(LookRay(), kReach, {.ignore = Owner()});
    // The ray may hit a door or another child part, so the car is sought upwards from the
    // collider.
    Ref<Kel_EnterExitVehicle> found = hit ? hit->collider->Owner().GetInParent<Kel_EnterExitVehicle>() : nullptr;
    if (found && !found->Enabled()) found = nullptr;
    // The car must be found two frames running: the first hit sets targetVehicle and leaves
    // showGui false, the second turns it true.
    showGui = found && found == targetVehicle;
    targetVehicle = found;
}

void Kel_EnterExitPlayer::OnDestroy() {
    // Stopped before the event, so that no half-finished entry or exit goes on for a character
    // that is going away.
    CoroutineManager::Stop(inOutCoroutine);
    OnKelPlayerDestroyed->Raise(this);
}

Ray Kel_EnterExitPlayer::LookRay() const {
    // A character without a camera falls back to the ray from its body, whatever isTPSController
    // says.
    if (isTPSController || !characterCamera) return {Owner().Position() + kUp * rayHeight, Owner().Forward()};
    return {characterCamera->Owner().Position(), characterCamera->Owner().Forward()};
}

void Kel_EnterExitPlayer::Describe(TypeBuilder<Kel_EnterExitPlayer>& type) {
    using Player = Kel_EnterExitPlayer;
    type.Field("isTPSController", &Player::isTPSController)
        .Field("rayHeight", &Player::rayHeight)
        .Field("canControl", &Player::canControl)
        .State("showGui", &Player::showGui)
        .State("targetVehicle", &Player::targetVehicle)
        .Field("playerStartsAsInVehicle", &Player::playerStartsAsInVehicle)
        .Field("inVehicle", &Player::inVehicle)
        .Field("characterCamera", &Player::characterCamera)
        .State("inOutCoroutine", &Player::inOutCoroutine)
        .Property("IsInOutAnimationPlaying", &Player::IsInOutAnimationPlaying)
        .Method("GetOut", &Player::GetOut)
        .Method("GetOutImmediately", &Player::GetOutImmediately);
}
