#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

class Kel_EnterExitPlayer;
class Zolt_CarController;

/// Marks a car that the character can get into, for as long as this is enabled.
class Kel_EnterExitVehicle final : public Component {
public:
    /// It was enabled, or disabled.
    static inline PerRun<Event<Ref<Kel_EnterExitVehicle>>> OnKelVehicleSpawned;
    static inline PerRun<Event<Ref<Kel_EnterExitVehicle>>> OnKelVehicleDestroyed;

    Ref<SceneObject> correspondingCamera;  ///< Left empty, it becomes the scene's vehicle camera.
    Ref<Kel_EnterExitPlayer> driver;
    Ref<SceneObject> getOutPosition;  ///< Without one, the driver gets out 1.5 m to the left.

    Ref<Zolt_CarController> CarController();

    /// Where the driver stands after getting out, upright and facing the car's way: at the usual spot if that is
    /// free, or else on the other side, behind, ahead or on the roof.
    Pose FindGetOutPose() const;

    static void Describe(TypeBuilder<Kel_EnterExitVehicle>& type);

private:
    void OnEnable() override { OnKelVehicleSpawned->Raise(this); }
    void OnDisable() override { OnKelVehicleDestroyed->Raise(this); }

    Ref<Zolt_CarController> carController_;
};
