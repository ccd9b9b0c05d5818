#pragma once

#include "vehicle/input/character_input_manager.h"

class Kel_CharacterCanvas;
class Kel_EnterExitPlayer;
class Kel_EnterExitVehicle;

/// Answers the interact input, and switches character, cameras and control between walking and driving.
class Kel_EnterExitManager final : public Component {
public:
    /// The player interacted with no car to get into: raised just before the character is asked to get out.
    static inline PerRun<Event<>> OnGetOutRequested;

    Ref<Kel_EnterExitPlayer> activePlayer;  ///< On foot or in a car.
    std::vector<Ref<SceneObject>> cachedMainCameras;
    std::vector<Ref<Kel_EnterExitPlayer>> cachedPlayers;
    std::vector<Ref<Kel_EnterExitVehicle>> cachedVehicles;
    Ref<Kel_CharacterCanvas> cachedCanvas;
    float waitTime = 5;  ///< Seconds since the last switch.
    Kel_Inputs inputs;

    /// The scene's manager, or else a new one. Never empty.
    static Ref<Kel_EnterExitManager> Instance();

    /// False for a second after each switch; an entry or exit that is announced meanwhile is skipped.
    bool CanSwitch() const { return waitTime >= 1; }

    static void Describe(TypeBuilder<Kel_EnterExitManager>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void AddPlayer(Ref<Kel_EnterExitPlayer> player);
    void RemovePlayer(Ref<Kel_EnterExitPlayer> player);
    void AddVehicle(Ref<Kel_EnterExitVehicle> vehicle);
    void RemoveVehicle(Ref<Kel_EnterExitVehicle> vehicle);
    void SetCanvas(Ref<Kel_CharacterCanvas> canvas) { cachedCanvas = canvas; }

    void Interact() const;
    /// On the informer, when the car is too fast to get out of.
    static void ExplainRefusedExit();
    void Enter(Ref<Kel_EnterExitPlayer> player, Ref<Kel_EnterExitVehicle> vehicle);
    void Exit(Ref<Kel_EnterExitPlayer> player, Ref<Kel_EnterExitVehicle> vehicle);
    void GatherCameras();
    void ShowCameraOf(Ref<Kel_EnterExitVehicle> vehicle);

    static inline Ref<Kel_EnterExitManager> instance_;
};
