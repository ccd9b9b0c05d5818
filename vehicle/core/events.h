#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/per_run.h"

class Zolt_Camera;
class Zolt_CarController;
class Zolt_UIManager;
struct Collision;

/// How cars, cameras and the driving UI announce themselves to the scene.
namespace Zolt_Events {

using CarEvent = PerRun<Event<Ref<Zolt_CarController>>>;

/// A car without an AI add-on was enabled or disabled.
inline CarEvent OnZoltSpawned;
inline CarEvent OnZoltDestroyed;
inline CarEvent OnZoltAISpawned;
inline CarEvent OnZoltAIDestroyed;
/// At first contact, and in each step for which the contact lasts.
inline PerRun<Event<Ref<Zolt_CarController>, const Collision&>> OnZoltCollision;

inline PerRun<Event<Ref<Zolt_Camera>>> OnZoltCameraSpawned;
inline PerRun<Event<Ref<Zolt_UIManager>>> OnZoltUISpawned;
inline PerRun<Event<Ref<Zolt_UIManager>>> OnZoltUIDestroyed;
/// A short text to show to the driver.
inline PerRun<Event<const std::string&>> OnZoltUIInformer;

/// Another driving preset was selected.
inline PerRun<Event<>> OnBehaviorChanged;
/// The player has another car. Getting out raises neither.
inline PerRun<Event<>> OnVehicleChanged;
inline CarEvent OnVehicleChangedToVehicle;

}  // namespace Zolt_Events
