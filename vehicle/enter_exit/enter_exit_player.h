#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

class Camera;
class Kel_EnterExitVehicle;

/// Lets the character find a car within reach, and get in and out through its door. The `Kel_EnterExitManager` makes
/// the switch itself. While the character sits in a car, its object is an inactive child of the car's.
class Kel_EnterExitPlayer final : public Component {
public:
    using PlayerEvent = PerRun<Event<Ref<Kel_EnterExitPlayer>>>;
    using SeatEvent = PerRun<Event<Ref<Kel_EnterExitPlayer>, Ref<Kel_EnterExitVehicle>>>;

    static inline PlayerEvent OnKelPlayerSpawned;
    /// Not raised for a character that merely sits down in a car.
    static inline PlayerEvent OnKelPlayerDestroyed;
    static inline SeatEvent OnKelPlayerEnteredAVehicle;
    static inline SeatEvent OnKelPlayerExitedFromAVehicle;

    bool isTPSController = true;
    float rayHeight = 1;     ///< Of the ray that looks for cars, above the feet.
    bool canControl = true;  ///< The character looks for cars.
    bool showGui = false;    ///< A car is in reach.
    Ref<Kel_EnterExitVehicle> targetVehicle;
    bool playerStartsAsInVehicle = false;  ///< It starts in the car that scene data gives as `inVehicle`.
    Ref<Kel_EnterExitVehicle> inVehicle;
    Ref<Camera> characterCamera;
    RoutineHandle inOutCoroutine;

    bool IsInOutAnimationPlaying() const { return static_cast<bool>(inOutCoroutine); }

    /// These do nothing while either is under way, and `GetOut` nothing above the settings' speed limit.
    void GetIn(Ref<Kel_EnterExitVehicle> vehicle);
    void GetOut();
    /// Without the door.
    void GetInImmediately(Ref<Kel_EnterExitVehicle> vehicle);
    void GetOutImmediately();

    static void Describe(TypeBuilder<Kel_EnterExitPlayer>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ray LookRay() const;
};
