#pragma once

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "vehicle/core/gear_selector.h"
#include "vehicle/core/singleton.h"
#include "vehicle/input/inputs.h"

class Zolt_InputActions;

/// A `FatalError` that names the file, unless the input assets hold every axis and action that the code reads by
/// name: for the start, as a name found missing while playing would fail at every frame.
void RequireInputAssets();

/// Reads the player's driving input once a frame, and announces the player's commands to whichever car listens.
class Zolt_InputManager final : public Zolt_Singleton<Zolt_InputManager> {
public:
    static inline PerRun<Event<>> OnStartEngine;
    static inline PerRun<Event<>> OnStopEngine;
    static inline PerRun<Event<>> OnGearShiftedUp;
    static inline PerRun<Event<>> OnGearShiftedDown;
    static inline PerRun<Event<Zolt_TransmissionType>> OnGearToggle;
    static inline PerRun<Event<Zolt_SemiAutomaticDNRPGear>> OnAutomaticGear;
    static inline PerRun<Event<>> OnChangedCamera;
    static inline PerRun<Event<bool>> OnLookBackCamera;
    static inline PerRun<Event<bool>> OnHoldOrbitCamera;
    static inline PerRun<Event<>> OnPressedLowBeamLights;
    static inline PerRun<Event<>> OnPressedHighBeamLights;
    static inline PerRun<Event<>> OnPressedLeftIndicatorLights;
    static inline PerRun<Event<>> OnPressedRightIndicatorLights;
    static inline PerRun<Event<>> OnPressedIndicatorLights;
    static inline PerRun<Event<>> OnSteeringHelper;
    static inline PerRun<Event<>> OnTractionHelper;
    static inline PerRun<Event<>> OnAngularDragHelper;
    static inline PerRun<Event<>> OnTurnHelper;
    static inline PerRun<Event<>> OnABS;
    static inline PerRun<Event<>> OnESP;
    static inline PerRun<Event<>> OnTCS;
    static inline PerRun<Event<>> OnRecord;
    static inline PerRun<Event<>> OnReplay;
    static inline PerRun<Event<>> OnTrailerDetach;

    Zolt_Inputs inputs;
    /// While set, `inputs` stays as another component wrote it.
    bool overrideInputs = false;
    /// Written by the on-screen controls, and taken in place of the devices while the settings enable those.
    Zolt_Inputs mobileInputs;
    /// A steering key knows only full lock or none. Held, it leans in over this many seconds, so that a tap at speed
    /// stays a touch and a held key does not throw the car; let go, it straightens up in the second time.
    float keySteerSeconds = 0.8f;
    float keyCentreSeconds = 0.25f;

    const Zolt_Inputs& GetInputs() const { return inputs; }
    void OverrideInputs(const Zolt_Inputs& overridden);
    void DisableOverrideInputs() { overrideInputs = false; }

    /// The run's actions: made, enabled and bound to the commands on first use.
    static Zolt_InputActions& NewInputSystemActions();

    static void StartEngine() { OnStartEngine->Raise(); }
    static void StopEngine() { OnStopEngine->Raise(); }
    static void GearShiftUp() { OnGearShiftedUp->Raise(); }
    static void GearShiftDown() { OnGearShiftedDown->Raise(); }
    static void ToggleGear(Zolt_TransmissionType type) { OnGearToggle->Raise(type); }
    static void AutomaticGear(Zolt_SemiAutomaticDNRPGear gear) { OnAutomaticGear->Raise(gear); }
    static void ChangeCamera() { OnChangedCamera->Raise(); }
    static void LookBackCamera(bool state) { OnLookBackCamera->Raise(state); }
    static void HoldOrbitCamera(bool state) { OnHoldOrbitCamera->Raise(state); }
    static void LowBeamHeadlights() { OnPressedLowBeamLights->Raise(); }
    static void HighBeamHeadlights() { OnPressedHighBeamLights->Raise(); }
    static void IndicatorLeftlights() { OnPressedLeftIndicatorLights->Raise(); }
    static void IndicatorRightlights() { OnPressedRightIndicatorLights->Raise(); }
    static void Indicatorlights() { OnPressedIndicatorLights->Raise(); }
    static void SteeringHelper() { OnSteeringHelper->Raise(); }
    static void TractionHelper() { OnTractionHelper->Raise(); }
    static void AngularDragHelper() { OnAngularDragHelper->Raise(); }
    static void TurnHelper() { OnTurnHelper->Raise(); }
    static void ABS() { OnABS->Raise(); }
    static void ESP() { OnESP->Raise(); }
    static void TCS() { OnTCS->Raise(); }
    static void Record() { OnRecord->Raise(); }
    static void Replay() { OnReplay->Raise(); }
    static void TrailDetach() { OnTrailerDetach->Raise(); }

    static void Describe(TypeBuilder<Zolt_InputManager>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Once a frame, before its physics steps, so that the cars' steps have this frame's input.
    void ReadDevices();
    /// Whether the keys give the steering, which then eases towards `steer`; a stick or a wheel passes straight
    /// through.
    float FollowSteeringKeys(float steer);
    /// Eases the keys' steering by one step, before the cars take it: on the step clock, so that the same presses
    /// steer the same at every frame rate.
    void OnPhysicsStep() override;

    bool steeringByKeys_ = false;
    float keySteer_ = 0;
    float keySteerTarget_ = 0;
};
