/*
 * Carries the car's state into the engine sound that suits the current view. OnStart finds the
 * sounds, the car and the camera; OnFrame then feeds only the active variant, and OnLateFrame
 * decides which one that is. The choice is kept in currentActiveTemplate, which starts at
 * kNoneChosen, so nothing is fed until the first OnLateFrame has run. Without a car above this
 * object, zolt stays null and both frame methods return early.
 */
#include "vehicle/audio/corvane_bridge.h"

#include "engine/scene/scenes.h"
#include "vehicle/audio/audio.h"
#include "vehicle/audio/corvane.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/drivetrain/engine.h"

namespace Tarnwick {
namespace {

/// Until the car has worked out its own.
constexpr float kAssumedTopSpeed = 250;

}  // namespace

void Zolt_Corvane2::OnStart() {
    corvane2 = Owner().GetAllInChildren<Corvane>();
    car = ExtensionHelpers::GetFirstParentWithComponent<Zolt_CarController>(Owner());
    if (!car) return;
    zolt = car->Get<Zolt_CarController>();
    // The camera is switched off while the player is on foot.
    zoltCarCamera = Scenes::FindObject(zoltCameraName, Include::Inactive);
    if (zoltCarCamera) zoltCamera = zoltCarCamera->Get<Zolt_Camera>();

    for (const Ref<Corvane> variant : corvane2) {
        // Without an engine the variant keeps its own default limit.
        if (const Ref<Zolt_Engine> engine = zolt->Engine()) variant->maxRPMLimit = engine->maxEngineRPM;
        variant->carMaxSpeed = kAssumedTopSpeed;
    }
    // Comes after the test for a car, and keeps the car's own engine layers from sounding along
    // with the variants.
    if (const Ref<Zolt_Audio> audio = zolt->Audio()) audio->DisableEngineSounds();
}

void Zolt_Corvane2::OnFrame() {
    const Ref<Corvane> variant = ActiveVariant();
    if (!variant || !zolt) return;
    // Replaces the assumed top speed, but only for the active variant; another one gets its value
    // when its turn comes.
    variant->carMaxSpeed = zolt->maximumSpeed;
    if (variant->Enabled()) Feed(*variant);
    // Must follow Feed, which would overwrite the 0. At 0 rpm the engine loops fall silent, while
    // the gear whine still follows road speed.
    if (!zolt->engineRunning) variant->engineCurrentRPM = 0;
}

void Zolt_Corvane2::OnLateFrame() {
    if (!zolt) return;
    const Ref<Corvane> variant = ActiveVariant();
    if (corvane2.size() < 2) {
        currentActiveTemplate = kExterior;
    } else if (!variant || variant->Enabled()) {
        // Also reached while no variant is chosen, which is how the first choice gets made. A
        // chosen variant that has been disabled stays the chosen one, whatever the camera does.
        FollowCamera();
    }
}

Ref<Corvane> Zolt_Corvane2::ActiveVariant() const {
    // The length test matters too: with no variants at all, kExterior is a valid choice but has no
    // element.
    const bool chosen = currentActiveTemplate == kExterior || currentActiveTemplate == kInterior;
    return chosen && currentActiveTemplate < std::ssize(corvane2) ? corvane2[currentActiveTemplate] : nullptr;
}

void Zolt_Corvane2::Feed(Corvane& variant) const {
    const bool inReverse = zolt->direction == -1;
    const float throttle = zolt->throttleInput_P;
    variant.engineCurrentRPM = zolt->engineRPM;
    variant.carCurrentSpeed = zolt->absoluteSpeed();
    variant.isShifting = zolt->shiftingNow;

    // A pedal pulled the other way counts in reverse, and changes nothing in a forward gear.
    if (inReverse || throttle > -gasPedalSensity) {
        // In reverse a throttle of -0.6 counts as 0.6 and presses the pedal. In a forward gear the
        // same input skips this line, and the pedal keeps its last state.
        variant.gasPedalPressing = std::abs(throttle) >= gasPedalSensity && !zolt->shiftingNow;
    }
    if (!inReverse || variant.enableReverseGear) variant.isReversing = inReverse;
}

void Zolt_Corvane2::FollowCamera() {
    const bool inCabin = zoltCamera && zoltCamera->cameraMode == Zolt_Camera::CameraMode::FPS;
    const int wanted = inCabin ? kInterior : kExterior;
    // Objects are switched only when the view changes. The first call always gets past this, since
    // kNoneChosen equals neither choice.
    if (std::exchange(currentActiveTemplate, wanted) == wanted) return;
    corvane2[kExterior]->Owner().SetActive(!inCabin);
    corvane2[kInterior]->Owner().SetActive(inCabin);
}

void Zolt_Corvane2::Describe(TypeBuilder<Zolt_Corvane2>& type) {
    type.State("corvane2", &Zolt_Corvane2::corvane2)
        .State("zolt", &Zolt_Corvane2::zolt)
        .State("zoltCamera", &Zolt_Corvane2::zoltCamera)
        .State("car", &Zolt_Corvane2::car)
        .State("zoltCarCamera", &Zolt_Corvane2::zoltCarCamera)
        .Field("gasPedalSensity", &Zolt_Corvane2::gasPedalSensity)
        .State("currentActiveTemplate", &Zolt_Corvane2::currentActiveTemplate)
        .Field("zoltCameraName", &Zolt_Corvane2::zoltCameraName);
}

}  // namespace Tarnwick
