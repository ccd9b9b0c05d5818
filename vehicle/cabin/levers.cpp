/*
 * Moves the cabin's levers by watching the car rather than the driver's input. Each frame a lever
 * compares the car's values with those kept from the frame before, acts on a difference and then
 * stores the new values, so the storing has to come last. The handbrake handle and the shifter
 * pedals share Pull, which strokes out, waits and springs back. The signal handle instead eases to
 * an angle and stays there.
 */
#include "vehicle/cabin/levers.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "vehicle/core/car_controller.h"

namespace {

constexpr float kHandleStrokeSeconds = 0.25f;
constexpr float kHandleHoldSeconds = 0.25f;
constexpr float kPaddleStrokeSeconds = 0.1f;
constexpr float kPaddleHoldSeconds = 0.05f;

}  // namespace

void Zolt_SprungLever::Pull(float strokeSeconds, float holdSeconds) {
    // A pull that comes while another is under way is dropped. The handle is busy for 0.25 + 0.25
    // + 0.25 = 0.75 s, and a pedal for 0.1 + 0.05 + 0.1 = 0.25 s.
    if (tween_) return;
    const auto springBack = [self = Ref(this), strokeSeconds, holdSeconds] {
        if (!self) return;
        // The way back is kept in the same field, so the lever still counts as busy during the
        // wait and the return.
        self->tween_ = Tweens::LocalRotation(self->Owner(), self->RotationAt(0), strokeSeconds).SetDelay(holdSeconds);
    };
    tween_ = Tweens::LocalRotation(Owner(), RotationAt(angleLimit), strokeSeconds).OnComplete(springBack);
}

void Zolt_SprungLever::Describe(TypeBuilder<Zolt_SprungLever>& type) {
    type.Base<Zolt_HingedPart>()
        .Field("angleLimit", &Zolt_SprungLever::angleLimit)
        .State("tween", &Zolt_SprungLever::tween_);
}

void Zolt_InteriorHandbrakeHandle::OnFrame() {
    const Zolt_CarController& car = *CarController();
    const bool stopped = lastEngineRunning_ && !car.engineRunning;
    // Only the first frame of starting counts, so a long start pulls the handle once.
    const bool cranked = !lastEngineStarting_ && car.engineStarting;
    if (car.canControl != lastCanControl_ || stopped || cranked) Pull(kHandleStrokeSeconds, kHandleHoldSeconds);
    lastCanControl_ = car.canControl;
    lastEngineRunning_ = car.engineRunning;
    lastEngineStarting_ = car.engineStarting;
}

void Zolt_InteriorHandbrakeHandle::Describe(TypeBuilder<Zolt_InteriorHandbrakeHandle>& type) {
    using Self = Zolt_InteriorHandbrakeHandle;
    type.Base<Zolt_SprungLever>()
        .State("lastCanControl", &Self::lastCanControl_)
        .State("lastEngineRunning", &Self::lastEngineRunning_)
        .State("lastEngineStarting", &Self::lastEngineStarting_);
}

void Zolt_InteriorShifterPedal::OnFrame() {
    const int gear = CarController()->currentGear;
    // A shift from 3 to 4 pulls the Up pedal and one from 4 to 3 the other. A jump of several
    // gears is still one pull.
    if (type == ShifterType::Up ? gear > lastGear_ : gear < lastGear_) Pull(kPaddleStrokeSeconds, kPaddleHoldSeconds);
    lastGear_ = gear;
}

void Zolt_InteriorShifterPedal::Describe(TypeBuilder<Zolt_InteriorShifterPedal>& builder) {
    builder.Base<Zolt_SprungLever>()
        .Field("type", &Zolt_InteriorShifterPedal::type)
        .State("lastGear", &Zolt_InteriorShifterPedal::lastGear_);
}

void Zolt_InteriorSignalHandle::OnFrame() {
    const bool left = CarController()->indicatorsLeftLights;
    const bool right = CarController()->indicatorsRightLights;
    // Clicks when a side goes off as well as on, and once if both change in the same frame.
    if (left != lastLeftLights_ || right != lastRightLights_) AudioSource::PlayClipAtPoint(clip, Owner().Position());
    // Left wins when both sides are on, and with neither the handle eases back to rest.
    EaseTowards(left ? turnLeftAngle : (right ? turnRightAngle : 0));
    lastLeftLights_ = left;
    lastRightLights_ = right;
}

void Zolt_InteriorSignalHandle::Describe(TypeBuilder<Zolt_InteriorSignalHandle>& type) {
    using Self = Zolt_InteriorSignalHandle;
    type.Base<Zolt_HingedPart>()
        .Field("turnLeftAngle", &Self::turnLeftAngle)
        .Field("turnRightAngle", &Self::turnRightAngle)
        .Field("clip", &Self::clip)
        .State("lastLeftLights", &Self::lastLeftLights_)
        .State("lastRightLights", &Self::lastRightLights_);
}
