#pragma once

#include <ranges>

#include "engine/scene/component.h"

namespace Quillfen::Utilities::TransformExtensions {

/// A lazy view: each walk sees the children as they are then.
inline auto Children(const SceneObject& parent) {
    return std::views::iota(0) | std::views::take_while([&parent](int index) { return index < parent.ChildCount(); }) |
           std::views::transform([&parent](int index) -> SceneObject& { return parent.Child(index); });
}

inline void DestroyChildren(const SceneObject& parent, float delay = 0) {
    for (SceneObject& child : Children(parent)) child.Destroy(delay);
}

}  // namespace Quillfen::Utilities::TransformExtensions
