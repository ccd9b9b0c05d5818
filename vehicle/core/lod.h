#pragma once

#include "engine/core/event.h"
#include "vehicle/core/main_component.h"

class Zolt_WheelBlur;

/// Switches off the parts of a car that are not missed from afar. Level 0 runs them all, level 1 only the sound, and
/// levels 2 and 3 none. At its creation each part below the car takes its place in the lists below and listens, in
/// its `HearDetail`.
class Zolt_Lod final : public Zolt_Component {
public:
    /// From this level on the car is not heard.
    static constexpr int kSilentLevel = 2;

    std::vector<Ref<Zolt_WheelCollider>> wheelColliders;
    Ref<Zolt_Lights> lights;
    Ref<Zolt_Audio> audios;
    Ref<Zolt_AeroDynamics> aeroDynamics;
    Ref<Zolt_Stability> stability;
    Ref<Zolt_Damage> damage;
    Ref<Zolt_Particles> particles;
    Ref<Zolt_WheelBlur> wheelBlur;

    bool forceToFirstLevel = false;
    bool forceToLatestLevel = false;  ///< Holds level 2.
    int currentLODLevel = 0;
    int currentLODLevel_Old = 0;
    float lodFactor = 0.8f;  ///< From 0.1 to 1.

    /// Scales the distances at which the levels begin, from 0.5 to 1.5.
    float LODFactor() const { return InverseLerp(0.1f, 1, lodFactor) + 0.5f; }
    /// By the distance from the main camera; 0 without one.
    int GetLODLevel() const;
    /// How much of the car's sound is heard: all of it up to where level 1 begins, fading out over level 1 so that
    /// the sound is gone where level 2 switches it off, and comes back as gently.
    float SoundFade() const;
    /// Applies `currentLODLevel`.
    void LODLevelChanged();
    /// Raised with the level whenever one is applied.
    Event<int> OnLevelApplied;
    /// Raised every frame with what `SoundFade` leaves of the sound, or what a forced level does.
    Event<float> OnSoundFade;
    /// Has `part` enabled below the level `offFrom`, and disabled from there on, whenever a level is applied.
    void SwitchWithLevel(Component& part, int offFrom = 1);
    void Reload() override;

    static void Describe(TypeBuilder<Zolt_Lod>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void OnCreate() override;
    void OnFrame() override;

    /// From the main camera, if there is one.
    std::optional<float> CameraDistance() const;
};
