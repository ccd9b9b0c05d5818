#pragma once

#include "vehicle/core/car_controller.h"
#include "vehicle/core/settings.h"

/// What game code does with cars, without having to know the scene services. A missing car is ignored.
namespace Zolt {

/// Moves the player's car, if there is one, and brings it to rest.
void Transport(Vec3 position, Quat rotation);
void Transport(Ref<Zolt_CarController> car, Vec3 position, Quat rotation, bool resetVelocity = true);

/// An active copy of the template.
Ref<Zolt_CarController> SpawnTavrin(Ref<Zolt_CarController> carTemplate, Vec3 position, Quat rotation,
                                    bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning);

/// What is left out stays as the car has it.
void RegisterPlayerVehicle(Ref<Zolt_CarController> car, std::optional<bool> isControllable = {},
                           std::optional<bool> engineState = {});
void DeRegisterPlayerVehicle();

void SetControl(Ref<Zolt_CarController> car, bool isControllable);
void SetEngine(Ref<Zolt_CarController> car, bool engineState);

/// Switches the player's camera, if there is one, to its next mode.
void ChangeCamera();

/// Selects a driving preset for all cars.
void SetBehavior(int behaviorIndex);
void SetMobileController(Zolt_Settings::MobileController controller);

}  // namespace Zolt

namespace Zolt_Version {
/// The vehicle layer's label in the credits.
inline constexpr std::string_view version = "V1.0";
}  // namespace Zolt_Version
