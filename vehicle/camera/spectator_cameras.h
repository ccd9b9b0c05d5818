#pragma once

#include "vehicle/camera/camera_subject.h"
#include "vehicle/core/singleton.h"

/// Stands at the roadside and pans after the car, then moves on to a spot ahead of it.
class Zolt_FixedCamera final : public Zolt_Singleton<Zolt_FixedCamera> {
public:
    /// Metres by which a car at rest may be away before the camera moves on. It grows with the speed.
    float maxDistance = 22;

    CameraShot Shoot(const CameraSubject& car);

    static void Describe(TypeBuilder<Zolt_FixedCamera>& type);

private:
    bool HasLost(const CameraSubject& car);
    void MoveAheadOf(const CameraSubject& car);

    float side_ = 1;
    float reach_ = 0;
    float hiddenSeconds_ = 0;
};

/// Travels with the car, and cuts from one slow sweep around it to the next.
class Zolt_CinematicCamera final : public Zolt_Singleton<Zolt_CinematicCamera> {
public:
    float targetFOV = 45;

    CameraShot Shoot(const CameraSubject& car);

    static void Describe(TypeBuilder<Zolt_CinematicCamera>& type);

private:
    float seconds_ = 0;
    float heading_ = 0;
};

/// Chooses the lens of the cinematic camera above it.
class Zolt_FOVForCinematicCamera final : public Zolt_GenericComponent {
public:
    Ref<Zolt_CinematicCamera> cinematicCamera;
    float FOV = 30;

    static void Describe(TypeBuilder<Zolt_FOVForCinematicCamera>& type);

private:
    void OnCreate() override { cinematicCamera = Owner().GetInParent<Zolt_CinematicCamera>(); }
    void OnFrame() override {
        if (cinematicCamera) cinematicCamera->targetFOV = FOV;
    }
};
