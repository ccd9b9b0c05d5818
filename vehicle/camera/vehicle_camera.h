#pragma once

#include "vehicle/camera/chase_rig.h"
#include "vehicle/core/component.h"
#include "vehicle/core/scene_manager.h"

class Camera;
struct UiPointerEvent;

/// The player's view of a car. It moves its own object, after the cars have taken the pose that is drawn.
class Zolt_Camera final : public Zolt_GenericComponent, public IZolt_PlayerCamera {
public:
    enum class CameraMode {
        TPS,        ///< Chases the car.
        FPS,        ///< From the driver's eye.
        WHEEL,      ///< Beside the front wheel.
        FIXED,      ///< From the roadside.
        CINEMATIC,  ///< Slow sweeps around the car.
        TOP,        ///< From high above.
    };

    /// On a child object, together with the audio listener.
    Ref<Camera> actualCamera;
    Ref<Zolt_CarController> cameraTarget;
    /// While there is no target, or another view has been chosen, the camera neither draws nor hears.
    bool isRendering = true;
    CameraMode cameraMode = CameraMode::TPS;
    ChaseRig chase;
    float FPSFOV = 62;

    /// The mouse turns the view only while it drags; otherwise its every move does.
    bool useOrbitOnlyHolding = true;
    /// True while the player drags the orbit.
    bool orbitHolding = false;
    /// Degrees to the right of, and down from, the mode's own direction.
    float orbitX = 0;
    float orbitY = 0;
    /// Degrees for 1,000 pixels of drag.
    float orbitXSpeed = 250;
    float orbitYSpeed = 150;
    /// Seconds since the player last turned the view. It swings back after a while, if the car is moving.
    float orbitResetTimer = 0;
    /// Scales the distance of the chasing and the top view.
    float zoom = 1;
    bool lookBackNow = false;

    void ToggleCamera(bool state);
    void SetTarget(Ref<Zolt_CarController> car) override;
    void RemoveTarget() { SetTarget(nullptr); }
    void ChangeCamera() override;
    void OnDrag(const UiPointerEvent& event);

    static void Describe(TypeBuilder<Zolt_Camera>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    bool IsLive() const { return isRendering && cameraTarget; }
    void Restart();
    bool Offers(CameraMode mode) const;
    void Orbit(Vec2 degreesRightAndUp);
    void ReadOrbit();
    void RecentreOrbit(const CameraSubject& subject);
    void ReadZoom();
    CameraShot Shoot(const CameraSubject& subject);
    void Show(const CameraShot& shot);
    void KeepInSight();

    SubjectTracker tracker_;
    CameraMode shownMode_ = CameraMode::TPS;
    float shownZoom_ = 1;
    bool wasDragging_ = false;
    bool holdPressed_ = false;
};
