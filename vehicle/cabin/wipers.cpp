/*
 * Runs a car's wipers from one shared flag. The controller flips the flag on a key press; each arm
 * finds or adds that controller on its car when created, then compares the flag with its own last
 * copy to start or end the sweeping. The stalk reads the same flag, eases to its angle and plays a
 * clip at each change.
 */
#include "vehicle/cabin/wipers.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "vehicle/core/car_controller.h"

namespace {

constexpr float kStrokeSeconds = 0.75f;

}  // namespace

void Zolt_WiperController::OnFrame() {
    if (Input::WasPressed(Key::P)) IsRunning = !IsRunning;
}

void Zolt_WiperController::Describe(TypeBuilder<Zolt_WiperController>& type) {
    type.Base<Zolt_Component>().State("IsRunning", &Zolt_WiperController::IsRunning);
}

void Zolt_Wiper::OnCreate() {
    Zolt_HingedPart::OnCreate();
    if (!CarController()) return;
    audioSource_ = Owner().Get<AudioSource>();
    SceneObject& car = CarController()->Owner();
    wiperController_ = car.Get<Zolt_WiperController>();
    // The first arm to find no controller adds one to the car's object, where the arms created
    // later look it up, so that one flag drives them together.
    if (!wiperController_) wiperController_ = car.Add<Zolt_WiperController>();
}

void Zolt_Wiper::OnFrame() {
    const bool running = wiperController_->IsRunning;
    // The exchange stores the new state and returns the old one, so the code below runs only in a
    // frame where the flag changed. Restarting the tween every frame would keep the arm from
    // getting through its stroke.
    if (std::exchange(lastWiperRunning_, running) == running) return;
    if (running) {
        StrokeTo(angleLimit).SetBackAndForth();
        if (audioSource_) audioSource_->Play();
    } else {
        // The callback holds its own copy of the audio reference instead of the wiper, and tests
        // it because the arm may have no source.
        StrokeTo(0).OnComplete([motor = audioSource_] {
            if (motor) motor->Stop();
        });
    }
}

Tween& Zolt_Wiper::StrokeTo(float angle) {
    // Ends a stroke still under way, so that the old and the new tween do not both turn the arm.
    Tweens::Kill(tween_);
    tween_ = Tweens::LocalRotation(Owner(), RotationAt(angle), kStrokeSeconds).SetEase(Ease::InOutSine);
    return *tween_;
}

void Zolt_Wiper::Describe(TypeBuilder<Zolt_Wiper>& type) {
    type.Base<Zolt_HingedPart>()
        .Field("angleLimit", &Zolt_Wiper::angleLimit)
        .State("audioSource", &Zolt_Wiper::audioSource_)
        .State("wiperController", &Zolt_Wiper::wiperController_)
        .State("lastWiperRunning", &Zolt_Wiper::lastWiperRunning_)
        .State("tween", &Zolt_Wiper::tween_);
}

void Zolt_WiperHandle::OnStart() { wiperController_ = CarController()->Owner().GetInChildren<Zolt_WiperController>(); }

void Zolt_WiperHandle::OnFrame() {
    const bool running = wiperController_ && wiperController_->IsRunning;
    if (std::exchange(lastWiperState_, running) != running) AudioSource::PlayClipAtPoint(clip, Owner().Position());
    EaseTowards(running ? angle : 0);
}

void Zolt_WiperHandle::Describe(TypeBuilder<Zolt_WiperHandle>& type) {
    type.Base<Zolt_HingedPart>()
        .Field("angle", &Zolt_WiperHandle::angle)
        .Field("clip", &Zolt_WiperHandle::clip)
        .State("wiperController", &Zolt_WiperHandle::wiperController_)
        .State("lastWiperState", &Zolt_WiperHandle::lastWiperState_);
}
