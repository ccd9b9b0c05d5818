#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/scene_object.h"

/// A value on its way somewhere, in game time. It is destroyed when it completes or is killed, or when its target dies,
/// so a `Ref<Tween>` is non-empty exactly while the tween is active.
///
///     Tweens::Kill(fold_);
///     fold_ = Tweens::LocalRotation(Owner(), folded, 1).SetEase(Ease::InOutSine).OnComplete([this] { ... });
class Tween final : public Object {
public:
    /// Called when the delay is over. Reads the start value and returns the distance to cover.
    using Begin = std::function<float()>;
    /// Takes the eased progress, which is exactly 1 at the end.
    using Apply = std::function<void(float)>;

    static constexpr int kForever = -1;

    Tween(const Object& target, float duration, Begin begin, Apply apply);

    /// The default is `OutQuad`.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// The duration given is a speed instead: units a second, or degrees a second for a rotation.
    Tween& SetSpeedBased();
    /// Makes that many passes, each the reverse of the one before.
    Tween& SetBackAndForth(int passes = kForever);
    /// By then the tween is no longer active.
    Tween& OnComplete(std::function<void()> action);

private:
    friend class TweenPlayer;

    /// True once it has completed.
    bool Advance(float seconds);

    ObjectId target_;
    Begin begin_;
    Apply apply_;
    std::function<void()> onComplete_;
    float duration_;
    double elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    int passes_ = 1;
    bool speedBased_ = false;
};

namespace Tweens {

Tween& Float(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
             float duration);
/// `field` must belong to the target.
Tween& Float(const Object& target, float& field, float to, float duration);

Tween& Position(SceneObject& target, Vec3 to, float duration);
Tween& LocalPosition(SceneObject& target, Vec3 to, float duration);
Tween& LocalRotation(SceneObject& target, Quat to, float duration);

/// Turns by `degrees` about the local axes and springs back to where it began. Each further vibration swings the
/// other way and back, less far; `elasticity`, from 0 to 1, is how far it may pass its rest.
Tween& PunchRotation(SceneObject& target, Vec3 degrees, float duration, int vibrations = 1, float elasticity = 1);

/// Stops it where it is, without completing it, and clears the handle, which may be empty already.
void Kill(Ref<Tween>& tween);
void KillAll(const Object& target);

}  // namespace Tweens
