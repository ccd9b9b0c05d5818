#pragma once

#include "content/cars/running_gear.h"

/// A car under assembly: what the functions that fit further parts to it work from.
struct DrivableCar {
    SceneObject& root;
    const CarModel& model;
    CarBody body;
    RunningGear gear;
    Ref<SceneObject> driver;  ///< A player car's seated figure, which starts inactive.
};

// Both make `root`, which must not be active yet, into a car of that model. Its origin is on the ground.

/// With every feature, and parked: its engine is off and nobody controls it.
/// `identifier` names what the car saves, so it must be unique and the same in every run.
DrivableCar BuildPlayerCar(SceneObject& root, const CarModel& model, const std::string& identifier);

/// With only what driving needs, and its engine running. It ignores the player's input and choice of preset.
DrivableCar BuildTrafficCar(SceneObject& root, const CarModel& model);
