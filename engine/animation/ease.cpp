/*
 * Maps each named ease to the tweeny curve that runs from 0 to 1, so OutQuad turns 0.5 into 0.75;
 * Linear leaves the switch and returns progress as it is.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <type_traits>

#include <tweeny/easing.h>

float Eased(Ease ease, float progress) {
    using tweeny::easing;
    // Generic because each tweeny easing is a type of its own.
    const auto run = [progress](auto curve) { return curve.run(progress, 0.0f, 1.0f); };
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return run(easing::sinusoidalIn);
        case Ease::OutSine: return run(easing::sinusoidalOut);
        case Ease::InOutSine: return run(easing::sinusoidalInOut);
        case Ease::InQuad: return run(easing::quadraticIn);
        case Ease::OutQuad: return run(easing::quadraticOut);
        case Ease::InOutQuad: return run(easing::quadraticInOut);
        case Ease::InCubic: return run(easing::cubicIn);
        case Ease::OutCubic: return run(easing::cubicOut);
        case Ease::InOutCubic: return run(easing::cubicInOut);
        case Ease::OutBack: return run(easing::backOut);
    }
    return progress;
}
