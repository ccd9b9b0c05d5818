#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"

class Zolt_Camera;
class Zolt_CarController;
class Zolt_UIManager;
struct Collision;

/// Too short to give a direction or a place.
inline bool IsZeroVector(Vec3 vector) { return glm::dot(vector, vector) < 1e-10f; }

/// A mark that a sliding tyre asks to leave on its ground.
struct Zolt_SkidMark {
    static constexpr int kNoMark = -1;

    Vec3 pos;             ///< World space.
    Vec3 normal;          ///< Of the ground.
    float intensity;      ///< How far the slip exceeds what the ground bears.
    float width;          ///< m.
    int lastIndex;        ///< The end of the tyre's strip, or `kNoMark` to start one.
    int groundIndex;      ///< Of the ground materials.
    int added = kNoMark;  ///< The strip's new end, written by whoever lays marks; `kNoMark` if none was added.
};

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
/// A wheel's tyre slides over its ground. The scene's skid marks listen.
inline PerRun<Event<Zolt_SkidMark&>> OnZoltSkidMark;
/// A short text to show to the driver.
inline PerRun<Event<const std::string&>> OnZoltUIInformer;

/// Another driving preset was selected.
inline PerRun<Event<>> OnBehaviorChanged;
/// The player has another car. Getting out raises neither.
inline PerRun<Event<>> OnVehicleChanged;
inline CarEvent OnVehicleChangedToVehicle;

}  // namespace Zolt_Events
