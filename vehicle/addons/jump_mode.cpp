/*
 * A tween moves an offset up and down, and the frame update passes each change in it on to the
 * wheels.
 */
#include "vehicle/addons/jump_mode.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"

void Zolt_JumpMode::EnableJumpMode() {
    // The tween check also refuses a start while the car is still sinking back.
    if (isJumping_ || jumpTween_) return;
    isJumping_ = true;
    MoveTo(jumpDistance).SetBackAndForth();
    if (pump_) pump_->Play();
}

void Zolt_JumpMode::DisableJumpMode() {
    if (!std::exchange(isJumping_, false)) return;
    // The pump runs until the offset is back at zero.
    MoveTo(0).OnComplete([pump = pump_] {
        if (pump) pump->Stop();
    });
}

Tween& Zolt_JumpMode::MoveTo(float offset) {
    // Two tweens must not drive the same offset at once. At the default speed, 0.1 metres takes 2
    // seconds.
    Tweens::Kill(jumpTween_);
    jumpTween_ = Tweens::Float(*this, jumpOffset_, offset, speed).SetSpeedBased().SetEase(Ease::InOutSine);
    return *jumpTween_;
}

void Zolt_JumpMode::OnCreate() {
    Zolt_Component::OnCreate();
    pump_ = Owner().Get<AudioSource>();
}

void Zolt_JumpMode::OnFrame() {
    // Moves the wheels by the change alone, from 0.04 to 0.05 by 0.01, which keeps their own
    // placement.
    const float rise = jumpOffset_ - std::exchange(lastOffset_, jumpOffset_);
    if (rise == 0) return;
    for (const Ref<Zolt_WheelCollider> wheel : CarController()->AllWheelColliders())
        wheel->Owner().SetLocalPosition(wheel->Owner().LocalPosition() + kUp * rise);
    // A sleeping body would not react to the moved wheels.
    CarController()->Rigid()->WakeUp();
}

void Zolt_JumpMode::Describe(TypeBuilder<Zolt_JumpMode>& type) {
    using Self = Zolt_JumpMode;
    type.Base<Zolt_Component>()
        .Field("jumpDistance", &Self::jumpDistance)
        .Field("speed", &Self::speed)
        .State("jumpOffset", &Self::jumpOffset_)
        .State("lastOffset", &Self::lastOffset_)
        .State("jumpTween", &Self::jumpTween_)
        .Property("IsJumping", &Self::IsJumping)
        .Method("EnableJumpMode", &Self::EnableJumpMode)
        .Method("DisableJumpMode", &Self::DisableJumpMode);
}
