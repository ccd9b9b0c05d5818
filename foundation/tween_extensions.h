/*
 * Builds a tween that moves the weight of one animator layer, found by name, to an end value.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace Quillfen::Utilities::TweenExtensions {

/// With `snapping`, the weight takes whole numbers only.
inline Tween& TweenLayerWeight(Animator& target, std::string_view layerName, float endValue, float duration,
                               bool snapping = false) {
    const int layer = target.GetLayerIndex(layerName);
    // Both lambdas hold the animator by reference, so it must outlive their use; the layer index
    // is copied because the local is gone after the return.
    const auto get = [&target, layer] { return target.GetLayerWeight(layer); };
    const auto set = [&target, layer, snapping](float weight) {
        // In the default rounding mode halves go to the even number: 0.5 gives 0 and 1.5 gives 2.
        target.SetLayerWeight(layer, snapping ? std::nearbyint(weight) : weight);
    };
    return Tweens::Float(target, get, set, endValue, duration);
}

}  // namespace Quillfen::Utilities::TweenExtensions
