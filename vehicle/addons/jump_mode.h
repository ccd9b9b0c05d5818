#pragma once

#include "vehicle/core/component.h"

class AudioSource;
class Tween;

/// Bounces the body slowly on its wheels. The audio source on its object, if there is one, plays while it moves.
class Zolt_JumpMode final : public Zolt_Component {
public:
    float jumpDistance = 0.1f;  ///< Metres that the wheels are drawn up.
    float speed = 0.05f;        ///< Metres a second.

    bool IsJumping() const { return isJumping_; }
    /// Refused until the car has settled from the last time.
    void EnableJumpMode();
    void DisableJumpMode();

    static void Describe(TypeBuilder<Zolt_JumpMode>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Tween& MoveTo(float offset);

    Ref<AudioSource> pump_;
    Ref<Tween> jumpTween_;
    float jumpOffset_ = 0;
    float lastOffset_ = 0;
    bool isJumping_ = false;
};
