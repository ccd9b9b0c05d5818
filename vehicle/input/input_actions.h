/*
 * Turns the driving asset into typed members, so that the rest of the program names actions as C++
 * members and not as strings. The constructor hands the loaded definition to the base, then the
 * three map members are built, and each of them binds its actions to a callback of its interface.
 * An action can then be used in two ways: read for its value, as the pedals and steering are, or
 * listened to through its events, as the commands are. Nothing reacts until the owner enables the
 * asset.
 */
#pragma once

#include "engine/scene/resources.h"
#include "vehicle/input/action_map_view.h"

/// The actions for driving, from assets/Zolt_InputActions.json.
class Zolt_InputActions final : public InputActionAsset {
public:
    // The bodies are empty and not pure, so an implementer overrides just the callbacks it wants.
    // A new action needs both a callback here and a `Bind` line in `VehicleActions`.
    struct IVehicleActions {
        virtual ~IVehicleActions() = default;
        virtual void OnThrottle(const InputAction&) {}
        virtual void OnBrake(const InputAction&) {}
        virtual void OnSteering(const InputAction&) {}
        virtual void OnHandbrake(const InputAction&) {}
        virtual void OnStartStopEngine(const InputAction&) {}
        virtual void OnLowBeamLights(const InputAction&) {}
        virtual void OnHighBeamLights(const InputAction&) {}
        virtual void OnIndicatorRight(const InputAction&) {}
        virtual void OnIndicatorLeft(const InputAction&) {}
        virtual void OnIndicatorHazard(const InputAction&) {}
        virtual void OnGearShiftUp(const InputAction&) {}
        virtual void OnGearShiftDown(const InputAction&) {}
        virtual void OnNOS(const InputAction&) {}
        virtual void OnTrailerDetach(const InputAction&) {}
        virtual void OnNGear(const InputAction&) {}
        virtual void On_1stGear(const InputAction&) {}
        virtual void On_2ndGear(const InputAction&) {}
        virtual void On_3rdGear(const InputAction&) {}
        virtual void On_4thGear(const InputAction&) {}
        virtual void On_5thGear(const InputAction&) {}
        virtual void On_6thGear(const InputAction&) {}
        virtual void OnRGear(const InputAction&) {}
        virtual void OnClutch(const InputAction&) {}
    };

    // The inherited constructor runs first, then the `Bind` initialisers in the order of
    // declaration. The members are references, so they can't be bound to another action later.
    struct VehicleActions final : ActionMapView<IVehicleActions> {
        using ActionMapView::ActionMapView;

        InputAction& Throttle = Bind("Throttle", &IVehicleActions::OnThrottle);
        InputAction& Brake = Bind("Brake", &IVehicleActions::OnBrake);
        InputAction& Steering = Bind("Steering", &IVehicleActions::OnSteering);
        InputAction& Handbrake = Bind("Handbrake", &IVehicleActions::OnHandbrake);
        // The string is the key for the lookup and may hold spaces or a slash that the member's
        // name cannot. Renaming the member is harmless to the lookup, changing the string is not.
        InputAction& StartStopEngine = Bind("Start/Stop Engine", &IVehicleActions::OnStartStopEngine);
        InputAction& LowBeamLights = Bind("Low Beam Lights", &IVehicleActions::OnLowBeamLights);
        InputAction& HighBeamLights = Bind("High Beam Lights", &IVehicleActions::OnHighBeamLights);
        InputAction& IndicatorRight = Bind("Indicator Right", &IVehicleActions::OnIndicatorRight);
        InputAction& IndicatorLeft = Bind("Indicator Left", &IVehicleActions::OnIndicatorLeft);
        InputAction& IndicatorHazard = Bind("Indicator Hazard", &IVehicleActions::OnIndicatorHazard);
        InputAction& GearShiftUp = Bind("Gear Shift Up", &IVehicleActions::OnGearShiftUp);
        InputAction& GearShiftDown = Bind("Gear Shift Down", &IVehicleActions::OnGearShiftDown);
        InputAction& NOS = Bind("NOS", &IVehicleActions::OnNOS);
        InputAction& TrailerDetach = Bind("Trailer Detach", &IVehicleActions::OnTrailerDetach);
        InputAction& NGear = Bind("N Gear", &IVehicleActions::OnNGear);
        // The leading underscore is there because a C++ name cannot begin with a digit.
        InputAction& _1stGear = Bind("1stGear", &IVehicleActions::On_1stGear);
        InputAction& _2ndGear = Bind("2ndGear", &IVehicleActions::On_2ndGear);
        InputAction& _3rdGear = Bind("3rdGear", &IVehicleActions::On_3rdGear);
        InputAction& _4thGear = Bind("4thGear", &IVehicleActions::On_4thGear);
        InputAction& _5thGear = Bind("5thGear", &IVehicleActions::On_5thGear);
        InputAction& _6thGear = Bind("6thGear", &IVehicleActions::On_6thGear);
        // Written without the space that "N Gear" has, as each string is looked up exactly as it
        // stands.
        InputAction& RGear = Bind("RGear", &IVehicleActions::OnRGear);
        InputAction& Clutch = Bind("Clutch", &IVehicleActions::OnClutch);
    };

    struct ICameraActions {
        virtual ~ICameraActions() = default;
        virtual void OnOrbit(const InputAction&) {}
        virtual void OnChangeCamera(const InputAction&) {}
        virtual void OnLookBack(const InputAction&) {}
        virtual void OnZoom(const InputAction&) {}
        virtual void OnHold(const InputAction&) {}
    };

    struct CameraActions final : ActionMapView<ICameraActions> {
        using ActionMapView::ActionMapView;

        // Read as a pair of numbers, unlike the pedals and steering, which are read as single
        // floats.
        InputAction& Orbit = Bind("Orbit", &ICameraActions::OnOrbit);
        InputAction& ChangeCamera = Bind("Change Camera", &ICameraActions::OnChangeCamera);
        // Held rather than pressed: the input manager listens for its release as well as its
        // start, and does the same for `Hold`.
        InputAction& LookBack = Bind("Look Back", &ICameraActions::OnLookBack);
        InputAction& Zoom = Bind("Zoom", &ICameraActions::OnZoom);
        InputAction& Hold = Bind("Hold", &ICameraActions::OnHold);
    };

    struct IOptionalActions {
        virtual ~IOptionalActions() = default;
        virtual void OnRecord(const InputAction&) {}
        virtual void OnReplay(const InputAction&) {}
    };

    struct OptionalActions final : ActionMapView<IOptionalActions> {
        using ActionMapView::ActionMapView;

        InputAction& Record = Bind("Record", &IOptionalActions::OnRecord);
        InputAction& Replay = Bind("Replay", &IOptionalActions::OnReplay);
    };

    Zolt_InputActions() : InputActionAsset(Resources::Read<ActionAssetDefinition>("Zolt_InputActions")) {}

    // The schemes are looked up when asked for. Making the object does not touch these four names,
    // so it does not check them either.
    const InputControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard Mouse"); }
    const InputControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const InputControlScheme& G920Scheme() const { return Scheme("G920"); }
    const InputControlScheme& OculusQuestScheme() const { return Scheme("Oculus Quest"); }

    // These must stay members of the asset itself: `Map` searches the definition that the base
    // constructor has just taken in.
    VehicleActions Vehicle{Map("Vehicle")};
    CameraActions Camera{Map("Camera")};
    OptionalActions Optional{Map("Optional")};
};
