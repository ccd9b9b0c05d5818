/*
 * Switches the player between walking and driving. Players, vehicles and the canvas announce
 * themselves by events, and the manager keeps them in lists together with the vehicle cameras. The
 * interact key only asks the active player to get in or out; the switch itself is made in Enter
 * and Exit, when the player's own events report it. These two change the character, camera, canvas
 * and driver together, and both first ask CanSwitch.
 */
#include "vehicle/enter_exit/enter_exit_manager.h"

#include "engine/core/add_once.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/localization.h"
#include "vehicle/core/enter_exit_settings.h"
#include "vehicle/core/events.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/enter_exit/character_canvas.h"
#include "vehicle/enter_exit/enter_exit_player.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"

namespace {

using Player = Kel_EnterExitPlayer;
using Vehicle = Kel_EnterExitVehicle;

/// It subscribes first, so that everyone else who hears of an entry or exit finds the switch made.
constexpr int kExecutionOrder = -30;

/// Hands over those that announced themselves before there was a manager to hear it.
template <class T>
void CatchUp(Kel_EnterExitManager& manager, void (Kel_EnterExitManager::*add)(Ref<T>)) {
    for (const Ref<T> component : Scenes::FindAll<T>()) {
        // A disabled canvas can be passed over, since it announces itself when it is enabled.
        if (component->IsActiveAndEnabled()) (manager.*add)(component);
    }
}

Ref<SceneObject> SceneVehicleCamera() {
    const Ref<Component> camera = Zolt_SceneManager::Instance()->activePlayerCamera.As<Component>();
    return camera ? &camera->Owner() : nullptr;
}

void ShowCharacter(Player& player, bool shown) {
    // Interact gets into whatever target is set, so one left over from before the switch must not
    // survive it.
    player.targetVehicle = nullptr;
    player.showGui = false;
    player.Owner().SetActive(shown);
    if (player.isTPSController && player.characterCamera) player.characterCamera->Owner().SetActive(shown);
}

/// Without a driver, the car is parked.
void SetDriver(Vehicle& vehicle, Ref<Player> driver) {
    const Ref<Kel_EnterExitSettings> settings = Kel_EnterExitSettings::Instance();
    const bool isDriven = static_cast<bool>(driver);
    vehicle.Owner().SendMessage("SetCanControl", isDriven);
    // One who gets in by the door starts the engine with its starter once the door has shut.
    const bool startsByHand = isDriven && driver->IsInOutAnimationPlaying();
    if (settings && settings->startStopEngine && !startsByHand) {
        // An abandoned car's engine runs on only if the settings keep engines alive.
        vehicle.Owner().SendMessage("SetEngine", isDriven || settings->keepEnginesAlive);
    }
    vehicle.driver = driver;
    if (const Ref<Zolt_CarController> car = vehicle.CarController()) {
        // A vehicle without a car controller leaves the scene's active vehicle as it was.
        Zolt_SceneManager::Instance()->activePlayerVehicle = isDriven ? car : nullptr;
    }
}

}  // namespace

// A manager placed in the scene is preferred, and one is made only if the search finds none.
Ref<Kel_EnterExitManager> Kel_EnterExitManager::Instance() {
    if (!instance_) instance_ = Scenes::Find<Kel_EnterExitManager>();
    if (!instance_) {
        SceneObject::Assemble("_KelEnterExitManager",
                              [](SceneObject& object) { instance_ = object.Add<Kel_EnterExitManager>(); });
    }
    return instance_;
}

void Kel_EnterExitManager::OnEnable() {
    using Manager = Kel_EnterExitManager;
    Player::OnKelPlayerSpawned->Add(this, &Manager::AddPlayer);
    Player::OnKelPlayerDestroyed->Add(this, &Manager::RemovePlayer);
    Player::OnKelPlayerEnteredAVehicle->Add(this, &Manager::Enter);
    Player::OnKelPlayerExitedFromAVehicle->Add(this, &Manager::Exit);
    Vehicle::OnKelVehicleSpawned->Add(this, &Manager::AddVehicle);
    Vehicle::OnKelVehicleDestroyed->Add(this, &Manager::RemoveVehicle);
    Kel_CharacterCanvas::OnKelCanvasSpawned->Add(this, &Manager::SetCanvas);
    Kel_InputManager::OnInteract->Add(this, &Manager::Interact);

    // The search comes after subscribing, so that nobody is missed in between, and AddOnce drops
    // players and vehicles that are met twice. Players go before vehicles, because AddVehicle
    // needs the active player to spare the camera in use.
    CatchUp(*this, &Manager::AddPlayer);
    CatchUp(*this, &Manager::AddVehicle);
    CatchUp(*this, &Manager::SetCanvas);
}

void Kel_EnterExitManager::OnDisable() {
    // The lists are kept, and a later OnEnable adds to them without doubling.
    Player::OnKelPlayerSpawned->Remove(this);
    Player::OnKelPlayerDestroyed->Remove(this);
    Player::OnKelPlayerEnteredAVehicle->Remove(this);
    Player::OnKelPlayerExitedFromAVehicle->Remove(this);
    Vehicle::OnKelVehicleSpawned->Remove(this);
    Vehicle::OnKelVehicleDestroyed->Remove(this);
    Kel_CharacterCanvas::OnKelCanvasSpawned->Remove(this);
    Kel_InputManager::OnInteract->Remove(this);
}

void Kel_EnterExitManager::OnStart() {
    Kel_InputManager::Instance();  // So that it reads the very first frame.
    GatherCameras();
    // A player who is already seated keeps the vehicle's view. Otherwise all vehicle cameras start
    // switched off.
    if (!activePlayer || !activePlayer->inVehicle) ShowCameraOf(nullptr);
}

void Kel_EnterExitManager::OnFrame() {
    waitTime += Time::Delta();
    inputs = Kel_InputManager::Instance()->GetInputs();
}

void Kel_EnterExitManager::AddPlayer(Ref<Player> player) {
    AddOnce(cachedPlayers, player);
    // The newest player becomes the active one.
    activePlayer = player;
}

void Kel_EnterExitManager::RemovePlayer(Ref<Player> player) {
    std::erase(cachedPlayers, player);
    // The list is in order of arrival, so the latest of those left takes over.
    if (activePlayer == player) activePlayer = cachedPlayers.empty() ? nullptr : cachedPlayers.back();
}

/// Cars share a camera, so one that is bought or spawned must not switch off the view of the one being driven.
void Kel_EnterExitManager::AddVehicle(Ref<Vehicle> vehicle) {
    AddOnce(cachedVehicles, vehicle);
    // This must come before the camera is read, as it may be what gives the vehicle one.
    GatherCameras();
    const Ref<SceneObject> camera = vehicle->correspondingCamera;
    const bool isInUse =
        activePlayer && activePlayer->inVehicle && activePlayer->inVehicle->correspondingCamera == camera;
    if (camera && !isInUse) camera->SendMessage("ToggleCamera", false);
}

void Kel_EnterExitManager::RemoveVehicle(Ref<Vehicle> vehicle) {
    // The vehicle has to leave the list first, or it would count as sharing its own camera and the
    // camera would never be dropped.
    std::erase(cachedVehicles, vehicle);
    const auto sharesCamera = [vehicle](Ref<Vehicle> other) {
        return other->correspondingCamera == vehicle->correspondingCamera;
    };
    if (std::ranges::none_of(cachedVehicles, sharesCamera)) std::erase(cachedMainCameras, vehicle->correspondingCamera);
}

void Kel_EnterExitManager::Interact() const {
    if (!activePlayer) return;
    // Any other press is a request to get out, even on foot with no car in reach.
    if (!activePlayer->inVehicle && activePlayer->targetVehicle)
        return activePlayer->GetIn(activePlayer->targetVehicle);
    OnGetOutRequested->Raise();
    // This must precede GetOut, since an exit clears the active vehicle whose speed is read here.
    ExplainRefusedExit();
    activePlayer->GetOut();
}

void Kel_EnterExitManager::ExplainRefusedExit() {
    const Ref<Zolt_CarController> car = Zolt_SceneManager::Instance()->activePlayerVehicle;
    const Ref<Kel_EnterExitSettings> settings = Kel_EnterExitSettings::Instance();
    // This only informs the player and does not itself stop the exit. A car at exactly the limit
    // gives no message.
    if (!car || !settings || car->absoluteSpeed() <= settings->enterExitSpeedLimit) return;
    Zolt_Events::OnZoltUIInformer->Raise(LocalizedString("vehicle.too_fast_to_leave").Resolve());
}

void Kel_EnterExitManager::Enter(Ref<Player> player, Ref<Vehicle> vehicle) {
    // A refused entry changes nothing, so this has to stay ahead of every other step.
    if (!CanSwitch()) return;
    waitTime = 0;
    Log::Info("Player Named {} has entered a vehicle named {}", player->Owner().Name(), vehicle->Owner().Name());

    player->inVehicle = vehicle;
    ShowCharacter(*player, false);
    // The hidden character travels at the vehicle's origin until Exit releases it.
    player->Owner().SetParent(vehicle->Owner());
    player->Owner().SetLocalPose({});
    if (cachedCanvas) cachedCanvas->displayType = Kel_CharacterCanvas::kInVehicle;
    // ShowCameraOf goes through the gathered cameras only, so a vehicle that has just been given
    // one must be gathered first or its view would stay off.
    GatherCameras();
    ShowCameraOf(vehicle);
    SetDriver(*vehicle, player);
}

void Kel_EnterExitManager::Exit(Ref<Player> player, Ref<Vehicle> vehicle) {
    if (!CanSwitch()) return;
    Log::Info("Player Named {} has exited from a vehicle named {}", player->Owner().Name(), vehicle->Owner().Name());

    player->inVehicle = nullptr;
    player->Owner().SetParent(nullptr);
    // The character is released and placed while still hidden, so that it does not show up for a
    // moment inside the car.
    player->Owner().SetWorldPose(vehicle->FindGetOutPose());
    if (cachedCanvas) cachedCanvas->displayType = Kel_CharacterCanvas::kOnFoot;
    ShowCharacter(*player, true);
    // This switches off the vehicle cameras, after ShowCharacter has brought back the third-person
    // camera, if there is one.
    ShowCameraOf(nullptr);
    SetDriver(*vehicle, nullptr);
    waitTime = 0;
}

/// A car that was copied from a template can name no camera of the scene, and takes the one that there is.
void Kel_EnterExitManager::GatherCameras() {
    for (const Ref<Vehicle> vehicle : cachedVehicles) {
        // If the scene has no camera yet, the vehicle stays without one and is tried again at the
        // next call.
        if (!vehicle->correspondingCamera) vehicle->correspondingCamera = SceneVehicleCamera();
        if (vehicle->correspondingCamera) AddOnce(cachedMainCameras, vehicle->correspondingCamera);
    }
}

/// With no vehicle, every camera is switched off.
void Kel_EnterExitManager::ShowCameraOf(Ref<Vehicle> vehicle) {
    for (const Ref<SceneObject> camera : cachedMainCameras) {
        if (!camera) continue;
        const bool follows = vehicle && camera == vehicle->correspondingCamera;
        camera->SendMessage("ToggleCamera", follows);
        // Vehicles can share a camera, so switching it on is not enough: it may still follow the
        // car that was driven before.
        if (follows) camera->SendMessage("SetTarget", vehicle->CarController());
    }
}

void Kel_EnterExitManager::Describe(TypeBuilder<Kel_EnterExitManager>& type) {
    using Manager = Kel_EnterExitManager;
    type.ExecutionOrder(kExecutionOrder)
        .Static("Instance", &Manager::Instance)
        .State("activePlayer", &Manager::activePlayer)
        .State("cachedMainCameras", &Manager::cachedMainCameras)
        .State("cachedPlayers", &Manager::cachedPlayers)
        .State("cachedVehicles", &Manager::cachedVehicles)
        .State("cachedCanvas", &Manager::cachedCanvas)
        .State("waitTime", &Manager::waitTime)
        .State("inputs", &Manager::inputs);
}
