/*
 * Moves values over time, from wherever they are when the delay ends. The functions in Tweens
 * build a begin and an apply closure and hand them to the player, which owns the tweens and
 * advances them in the Tweens phase. Tween::Advance turns elapsed time into eased progress for
 * apply. Setters and completion actions may start or kill tweens in the middle of a pass, so the
 * player empties slots at once but removes them only at the end.
 */
#include "engine/animation/tween.h"

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_phase.h"

class TweenPlayer {
public:
    TweenPlayer() {
        OnFramePhase(FramePhase::Tweens).Add([this] { AdvanceAll(); });
    }

    Tween& Play(const Object& target, float duration, Tween::Begin begin, Tween::Apply apply) {
        return *tweens_.emplace_back(std::make_shared<Tween>(target, duration, std::move(begin), std::move(apply)));
    }

    /// Takes a tween's own id, or a target's.
    void Kill(ObjectId id) {
        for (std::shared_ptr<Tween>& tween : tweens_) {
            if (tween && (tween->Id() == id || tween->target_ == id)) tween.reset();
        }
    }

private:
    void AdvanceAll() {
        // The count is fixed first, so a tween started by a callback waits for the next frame.
        for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
            if (tweens_[i]) Advance(i);
        }
        std::erase(tweens_, nullptr);
    }

    void Advance(size_t index) {
        std::shared_ptr<Tween> tween = tweens_[index];  // Its own setter may kill it.
        const ObjectId target = tween->target_;
        bool running = false;
        std::function<void()> onComplete;
        Guarded(target, [&] {
            // The closures may hold raw pointers or references to the target, so they must not run
            // once it is gone; running stays false and the tween is dropped.
            if (!target.Find()) return;
            running = !tween->Advance(Time::Delta());
            // The slot is empty if the last setter killed the tween, and then its completion
            // action must not run.
            if (!running && tweens_[index]) onComplete = std::move(tween->onComplete_);
        });
        if (running) return;
        // Both owners let go before the action runs, so handles to the tween are already empty
        // there.
        tween = tweens_[index] = nullptr;
        if (onComplete) Guarded(target, onComplete);
    }

    std::vector<std::shared_ptr<Tween>> tweens_;
};

namespace {

PerRun<TweenPlayer> player;

float Distance(float a, float b) { return std::abs(b - a); }
float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
float Distance(Quat a, Quat b) { return Angle(a, b); }

// Not clamped: some eases overshoot.
template <class T>
T Between(T from, T to, float t) {
    return from + (to - from) * t;
}
Quat Between(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

template <class T, class Get, class Set>
Tween& PlayTo(const Object& target, Get get, Set set, T to, float duration) {
    // Shared because begin, which fills it after the delay, and apply are separate closures.
    const auto from = std::make_shared<T>();
    return player->Play(
        target, duration, [=] { return Distance(*from = get(), to); },
        [=](float t) { set(t == 1 ? to : Between(*from, to, t)); });
}

template <class T>
Tween& PlayTo(SceneObject& target, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to, float duration) {
    return PlayTo(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

}  // namespace

Tween::Tween(const Object& target, float duration, Begin begin, Apply apply)
    : target_(target.Id()), begin_(std::move(begin)), apply_(std::move(apply)), duration_(duration) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Counts up from below zero, so time beyond the delay is kept: after a delay of 0.5 with
    // frames of 0.2, the third frame starts 0.1 seconds in.
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::SetSpeedBased() {
    speedBased_ = true;
    return *this;
}

Tween& Tween::SetBackAndForth(int passes) {
    passes_ = passes;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

bool Tween::Advance(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ < 0) return false;
    if (begin_) {
        const float distance = std::exchange(begin_, nullptr)();
        // Until now duration_ held the speed: 90 degrees at 45 a second becomes 2 seconds.
        if (speedBased_) duration_ = duration_ > 0 ? distance / duration_ : 0;
    }

    const bool endless = passes_ == kForever;
    // Without a duration, a finite tween completes at once, and an endless one stays at progress
    // 1.
    const double passesMade = duration_ > 0 ? elapsed_ / duration_ : std::abs(passes_);
    const bool completed = !endless && passesMade + 1e-6 >= passes_;
    const double cycle = std::fmod(completed ? passes_ : passesMade, 2);
    // Odd passes run forwards and even ones back: 1.25 passes made gives a progress of 0.75.
    const auto progress = static_cast<float>(cycle > 1 ? 2 - cycle : cycle);
    // The ends skip the ease so that PlayTo's test for exactly 1 sets the final value without
    // rounding.
    apply_(progress == 0 || progress == 1 ? progress : Eased(ease_, progress));
    return completed;
}

Tween& Tweens::Float(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                     float duration) {
    return PlayTo(target, std::move(get), std::move(set), to, duration);
}

Tween& Tweens::Float(const Object& target, float& field, float to, float duration) {
    return Float(
        target, [&field] { return field; }, [&field](float value) { field = value; }, to, duration);
}

Tween& Tweens::Position(SceneObject& target, Vec3 to, float duration) {
    return PlayTo(target, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween& Tweens::LocalPosition(SceneObject& target, Vec3 to, float duration) {
    return PlayTo(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween& Tweens::LocalRotation(SceneObject& target, Quat to, float duration) {
    return PlayTo(target, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, duration);
}

Tween& Tweens::PunchRotation(SceneObject& target, Vec3 degrees, float duration, int vibrations, float elasticity) {
    const auto rest = std::make_shared<Quat>();
    const auto begin = [&target, rest, degrees] {
        *rest = target.LocalRotation();
        return glm::length(degrees);
    };
    const auto apply = [&target, rest, degrees, elasticity, swings = 2.0f * std::max(vibrations, 1) - 1](float t) {
        // Two vibrations make 3 half-waves, with peaks of 1, 2/3 and 1/3 before elasticity, each
        // in the opposite direction to the last. At t = 1 the second factor is 0, which lands on
        // the rest.
        const float swing = std::sin(t * swings * kPi) * (1 - std::floor(t * swings) / swings);
        target.SetLocalRotation(*rest * FromEuler(degrees * (swing < 0 ? swing * elasticity : swing)));
    };
    return player->Play(target, duration, begin, apply);
}

void Tweens::Kill(Ref<Tween>& tween) {
    if (const Ref<Tween> killed = std::exchange(tween, nullptr)) player->Kill(killed.Id());
}

void Tweens::KillAll(const Object& target) { player->Kill(target.Id()); }
