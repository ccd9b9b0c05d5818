#pragma once

#include "engine/animation/animator.h"

/// Keeps root motion off while its state plays, and leaves it on afterwards, whatever it was before.
class RootMotionOff final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorState&, int) const override {
        animator.applyRootMotion = false;
    }
    void OnStateExit(Animator& animator, const AnimatorState&, int) const override { animator.applyRootMotion = true; }
};
