/*
 * Turns the player's input and the target car's state into one camera pose per late frame. Input
 * callbacks only store flags or pick a mode; the late update then observes the car, updates orbit
 * and zoom, lets Shoot choose the view and passes the result to Show, which moves this object and
 * sets up the child camera. A new target, mode or rendering state goes through Restart, which
 * clears the orbit and the tracker before it frames the car again. Shooting needs a target, so the
 * paths to it check IsLive first.
 */
#include "vehicle/camera/vehicle_camera.h"

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_handlers.h"
#include "vehicle/camera/exterior_cameras.h"
#include "vehicle/camera/spectator_cameras.h"
#include "vehicle/core/events.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/input/input_manager.h"

namespace {

using CameraMode = Zolt_Camera::CameraMode;

// Holds only while TOP is the last enumerator and the values run up from 0: 5 + 1 = 6 modes.
constexpr int kModeCount = static_cast<int>(CameraMode::TOP) + 1;
constexpr int kExecutionOrder = 50;  // After whatever moves a car's parts late in the frame.

constexpr Vec2 kStickDegreesPerSecond{160, 80};
constexpr float kOrbitResetSeconds = 1.5f;
constexpr float kOrbitResetKmh = 8;
constexpr float kWheelFOV = 62;
constexpr float kCabinNearClip = 0.08f;
constexpr float kOutdoorNearClip = 0.2f;

// Null if the car has no such part or the mount is unset. Every mode but FPS yields the wheel
// mount, so ask only for FPS or WHEEL.
Ref<SceneObject> MountFor(CameraMode mode, Zolt_CarController& car) {
    const auto mounts = Zolt_OtherAddons::Of<Zolt_Exterior_Cameras>(car);
    if (!mounts) return nullptr;
    return mode == CameraMode::FPS ? mounts->hoodCamera : mounts->wheelCamera;
}

/// The least and the most degrees down.
Vec2 PitchLimits(CameraMode mode) { return mode == CameraMode::TPS ? Vec2(-7, 55) : Vec2(-30, 35); }

/// A driver who looks over a shoulder leans towards the middle of the car, past the headrest.
Pose DriversView(const Pose& eye, Vec2 orbit) {
    // The offset is in the eye's own axes and is the same for either shoulder. Half way between 80
    // and 170 degrees, at 125, it is half as large: 0.165 sideways and 0.05 forward.
    constexpr Vec3 kLean{0.33f, 0, 0.1f};
    return eye * Pose{kLean * InverseLerp(80, 170, std::abs(DeltaAngle(0, orbit.x))), FromEuler(orbit.y, orbit.x, 0)};
}

}  // namespace

// A change of mode is ignored while the view is hidden, but the two held buttons store their state
// without that check, so a release in the meantime still counts.
void Zolt_Camera::OnCreate() {
    Zolt_InputManager::OnChangedCamera->Add(this, [this] {
        if (IsLive() && IsActiveAndEnabled()) ChangeCamera();
    });
    Zolt_InputManager::OnLookBackCamera->Add(this, [this](bool state) { lookBackNow = state; });
    Zolt_InputManager::OnHoldOrbitCamera->Add(this, [this](bool state) { holdPressed_ = state; });
}

// The event goes out before the target is read, so a target set by then wins over the scene's
// active vehicle.
void Zolt_Camera::OnEnable() {
    const Ref<Zolt_SceneManager> scene = Zolt_SceneManager::Instance();
    Zolt_Events::OnZoltCameraSpawned->Raise(this);
    SetTarget(cameraTarget ? cameraTarget : scene->activePlayerVehicle);
}

void Zolt_Camera::ToggleCamera(bool state) {
    isRendering = state;
    Restart();
}

/// Once the player is out of the car, the next one starts in the chasing view.
void Zolt_Camera::SetTarget(Ref<Zolt_CarController> car) {
    if (!car) cameraMode = CameraMode::TPS;
    cameraTarget = car;
    Restart();
}

/// Frames the car at once, because this frame's late update may have passed already.
void Zolt_Camera::Restart() {
    orbitX = orbitY = 0;
    // Must precede Observe below, or what was remembered of the former car could enter the first
    // shot of the new one.
    tracker_.Forget();
    if (actualCamera) actualCamera->Owner().SetActive(IsLive());
    if (IsLive() && IsActiveAndEnabled()) Show(Shoot(tracker_.Observe(*cameraTarget)));
}

// Without a target there is no mount to look for, so every mode counts as offered.
bool Zolt_Camera::Offers(CameraMode mode) const {
    const bool needsMount = mode == CameraMode::FPS || mode == CameraMode::WHEEL;
    return !needsMount || !cameraTarget || MountFor(mode, *cameraTarget);
}

// The loop ends because four of the modes need no mount. From TPS on a car without mounts it
// passes over FPS and WHEEL and stops at FIXED; from TOP, (5 + 1) % 6 leads back to TPS. The next
// late update notices the change and restarts the view.
void Zolt_Camera::ChangeCamera() {
    do {
        cameraMode = static_cast<CameraMode>((static_cast<int>(cameraMode) + 1) % kModeCount);
    } while (!Offers(cameraMode));
}

// With the default speeds, 100 pixels to the right give 25 degrees and 100 upwards give 15. When
// the mouse turns the view with every move, drags are dropped here, because ReadOrbit adds those
// moves itself.
void Zolt_Camera::OnDrag(const UiPointerEvent& event) {
    if (useOrbitOnlyHolding) Orbit(event.delta * Vec2(orbitXSpeed, orbitYSpeed) / 1000.0f);
}

void Zolt_Camera::Orbit(Vec2 degreesRightAndUp) {
    orbitX += degreesRightAndUp.x;
    // orbitY counts downwards, hence the minus. The limits are applied later, in ReadOrbit.
    orbitY -= degreesRightAndUp.y;
    orbitResetTimer = 0;
}

void Zolt_Camera::OnLateFrame() {
    if (!IsLive()) return;
    // The exchange stores the new mode before restarting, so one change causes one restart, which
    // already shows this frame. If Shoot falls back to TPS, the next late update treats that as a
    // change too.
    if (std::exchange(shownMode_, cameraMode) != cameraMode) return Restart();
    const CameraSubject subject = tracker_.Observe(*cameraTarget);
    ReadOrbit();
    RecentreOrbit(subject);
    ReadZoom();
    Show(Shoot(subject));
}

void Zolt_Camera::ReadOrbit() {
    // Only at a change, because a widget that takes drags sets `orbitHolding` too.
    const bool dragging = Pointers::IsWorldHeld();
    if (std::exchange(wasDragging_, dragging) != dragging) orbitHolding = dragging;
    if (Pointers::WorldDrag() != Vec2()) OnDrag({.delta = Pointers::WorldDrag()});

    // One action carries both the mouse's moves and the sticks' positions.
    const Vec2 look = Zolt_InputManager::Instance()->inputs.mouseInput;
    // Without pointer events the value is taken as a stick's position and scaled by time: full
    // right for half a second turns 80 degrees. Clamping the length keeps diagonals from turning
    // faster. A mouse move is already an amount per frame, so it is used unscaled.
    if (look != Vec2() && Pointers::Events().empty()) {
        Orbit(Vec2(ClampLength({look, 0}, 1)) * kStickDegreesPerSecond * Time::Delta());
    } else if (look != Vec2() && !useOrbitOnlyHolding) {
        Orbit(look);
    }
    // Wrapping turns 190 into -170, so that recentring takes the shorter way round.
    orbitX = DeltaAngle(0, orbitX);
    orbitY = std::clamp(orbitY, PitchLimits(cameraMode).x, PitchLimits(cameraMode).y);
}

void Zolt_Camera::RecentreOrbit(const CameraSubject& subject) {
    const bool held = orbitHolding || (holdPressed_ && !Pointers::Mouse().isClaimed);
    orbitResetTimer = held ? 0 : orbitResetTimer + Time::Delta();
    // Both ramps must have begun: 1.5 to 2 seconds without input, and 8 to 16 km/h. At 1.75
    // seconds and 12 km/h the urge is 0.5 * 0.5 = 0.25, and a parked car keeps its orbit. A cut
    // drops the orbit at once.
    const float urge = InverseLerp(kOrbitResetSeconds, kOrbitResetSeconds + 0.5f, orbitResetTimer) *
                       InverseLerp(kOrbitResetKmh, 2 * kOrbitResetKmh, subject.Kmh());
    const float kept = subject.isCut ? 0 : 1 - ApproachFactor(4 * urge, Time::Delta());
    orbitX *= kept;
    orbitY *= kept;
}

void Zolt_Camera::ReadZoom() {
    constexpr float kPerNotch = 0.1f;
    constexpr float kPerPinchedPixel = 0.003f;
    if (cameraMode == CameraMode::TPS || cameraMode == CameraMode::TOP) {
        const float closer = Pointers::WorldWheel() * kPerNotch + Pointers::WorldPinch() * kPerPinchedPixel;
        // The exponential makes steps proportional: one notch closer multiplies the distance by
        // about 0.905, and one notch back undoes it unless a limit was hit. Pinching by 100 pixels
        // equals three notches.
        zoom = std::clamp(zoom * std::exp(-closer), 0.55f, 2.2f);
    }
    shownZoom_ = Lerp(shownZoom_, zoom, ApproachFactor(10, Time::Delta()));
}

CameraShot Zolt_Camera::Shoot(const CameraSubject& subject) {
    // The mode can be set from outside and a mount can disappear, so this check comes before the
    // mounts are dereferenced below.
    if (!Offers(cameraMode)) cameraMode = CameraMode::TPS;
    // Looking back replaces the orbit for this shot only; on release the player's own orbit
    // returns.
    const Vec2 orbit = lookBackNow ? Vec2(180, 0) : Vec2(orbitX, orbitY);
    switch (cameraMode) {
        case CameraMode::TPS: break;
        case CameraMode::FPS: return {DriversView(MountFor(cameraMode, *cameraTarget)->WorldPose(), orbit), FPSFOV};
        case CameraMode::WHEEL:
            return {MountFor(cameraMode, *cameraTarget)->WorldPose() * Pose{{}, AngleAxis(orbit.x, kUp)}, kWheelFOV};
        case CameraMode::FIXED: return Zolt_FixedCamera::Instance()->Shoot(subject);
        case CameraMode::CINEMATIC: return Zolt_CinematicCamera::Instance()->Shoot(subject);
        case CameraMode::TOP: return chase.ShootFromAbove(subject, orbit.x, shownZoom_);
    }
    return chase.Shoot(subject, orbit, shownZoom_);
}

// The pose is set first because KeepInSight measures from the child camera's resulting position.
// The mode is read after Shoot, which may have changed it.
void Zolt_Camera::Show(const CameraShot& shot) {
    Owner().SetWorldPose(shot.pose);
    if (!actualCamera) return;
    actualCamera->fieldOfView = shot.fieldOfView;
    actualCamera->nearClip = cameraMode == CameraMode::FPS ? kCabinNearClip : kOutdoorNearClip;
    KeepInSight();
}

/// Posts, trees and the like between the camera and the car are stippled, up to the car's own tail.
void Zolt_Camera::KeepInSight() {
    constexpr float kReach = 8;
    const bool fromOutside = cameraMode != CameraMode::FPS && cameraMode != CameraMode::WHEEL;
    // Both callers of Show have observed the car just before, so the last subject belongs to this
    // frame.
    const CameraSubject subject = tracker_.Last();
    const float toCar = glm::distance(subject.Center(), actualCamera->Owner().Position());
    actualCamera->subject = subject.Center();
    actualCamera->subjectRadius = subject.size.y * 0.7f;
    // Half the diagonal of the car's footprint is taken off the distance. For a car 2 wide and 4.5
    // long, seen from 7 away, that leaves about 7 - 2.46 = 4.54. The result is 0 once the camera
    // is within that half diagonal, and at most 8 from afar.
    actualCamera->seeThroughReach =
        fromOutside ? std::clamp(toCar - glm::length(Vec2(subject.size.x, subject.size.z)) / 2, 0.0f, kReach) : 0;
}

void Zolt_Camera::Describe(TypeBuilder<Zolt_Camera>& type) {
    using Self = Zolt_Camera;
    type.ExecutionOrder(kExecutionOrder)
        .Field("actualCamera", &Self::actualCamera)
        .Field("cameraTarget", &Self::cameraTarget)
        .Field("isRendering", &Self::isRendering)
        .Field("cameraMode", &Self::cameraMode)
        .Field("chase", &Self::chase)
        .Field("FPSFOV", &Self::FPSFOV)
        .Field("useOrbitOnlyHolding", &Self::useOrbitOnlyHolding)
        .Field("orbitXSpeed", &Self::orbitXSpeed)
        .Field("orbitYSpeed", &Self::orbitYSpeed)
        .State("orbitHolding", &Self::orbitHolding)
        .State("orbitX", &Self::orbitX)
        .State("orbitY", &Self::orbitY)
        .State("orbitResetTimer", &Self::orbitResetTimer)
        .State("zoom", &Self::zoom)
        .State("lookBackNow", &Self::lookBackNow)
        .Method("ToggleCamera", &Self::ToggleCamera)
        .Method("SetTarget", &Self::SetTarget)
        .Method("RemoveTarget", &Self::RemoveTarget)
        .Method("ChangeCamera", &Self::ChangeCamera);
}
