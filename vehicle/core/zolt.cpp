/*
 * Gives game code one set of functions that pass on to the scene manager, the settings or the car
 * itself. Calls that go through the manager's Instance() create the manager if the scene has none.
 * Functions that are handed a car or template do nothing when it is empty.
 */
#include "vehicle/core/zolt.h"

#include "engine/core/log.h"
#include "vehicle/core/scene_manager.h"

void Zolt::Transport(Vec3 position, Quat rotation) { Zolt_SceneManager::Instance()->Transport(position, rotation); }

void Zolt::Transport(Ref<Zolt_CarController> car, Vec3 position, Quat rotation, bool resetVelocity) {
    Zolt_SceneManager::Transport(car, position, rotation, resetVelocity);
}

Ref<Zolt_CarController> Zolt::SpawnTavrin(Ref<Zolt_CarController> carTemplate, Vec3 position, Quat rotation,
                                          bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning) {
    if (!carTemplate) return nullptr;
    Zolt_CarController& car = CopyOf(carTemplate, Pose{position, rotation});
    // Enabling the copy can already make it the player's, through registerLastVehicleAsPlayer,
    // even if registerAsPlayerVehicle is false.
    car.Owner().SetActive(true);
    car.canControl = isControllable;
    // Passes neither control nor engine state, so the value set above stands and the engine is
    // left to the next line.
    if (registerAsPlayerVehicle) RegisterPlayerVehicle(car);
    car.SetEngine(isEngineRunning);
    return car;
}

void Zolt::RegisterPlayerVehicle(Ref<Zolt_CarController> car, std::optional<bool> isControllable,
                                 std::optional<bool> engineState) {
    Zolt_SceneManager::Instance()->RegisterPlayer(car, isControllable, engineState);
}

void Zolt::DeRegisterPlayerVehicle() { Zolt_SceneManager::Instance()->DeRegisterPlayer(); }

void Zolt::SetControl(Ref<Zolt_CarController> car, bool isControllable) {
    if (car) car->canControl = isControllable;
}

void Zolt::SetEngine(Ref<Zolt_CarController> car, bool engineState) {
    if (car) car->SetEngine(engineState);
}

void Zolt::ChangeCamera() { Zolt_SceneManager::Instance()->ChangeCamera(); }

void Zolt::SetBehavior(int behaviorIndex) {
    Zolt_SceneManager::SetBehavior(behaviorIndex);
    Log::Info("Behavior has been changed to {}", behaviorIndex);
}

void Zolt::SetMobileController(Zolt_Settings::MobileController controller) {
    const Ref<Zolt_Settings> settings = Zolt_Settings::Instance();
    // Without settings there is nowhere to keep the choice, so nothing is logged either.
    if (!settings) return;
    settings->mobileController = controller;
    Log::Info("Mobile Controller has been changed to {}", Value::Of(controller).ToString());
}
