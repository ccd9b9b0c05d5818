#include "game/player/gait_animation.h"

#include "engine/animation/animator.h"
#include "engine/character/character_controller.h"

namespace {

constexpr float kEasing = 20;  // Per second: a kerb must not make the legs stutter.

}  // namespace

void GaitAnimation::OnEnable() {
    animator_ = Owner().Get<Animator>();
    character_ = Owner().GetInParent<CharacterController>();
    speed_ = 0;
}

void GaitAnimation::OnFrame() {
    speed_ = Lerp(speed_, character_->Speed(), ApproachFactor(kEasing, Time::Delta()));
    animator_->SetFloat(kSpeedParameter, speed_);
}
