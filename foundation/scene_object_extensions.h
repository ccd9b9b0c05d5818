#pragma once

#include "engine/scene/component.h"

namespace Quillfen::Utilities::SceneObjectExtensions {

/// Whether it belongs to a template, and is not one of those hidden from the hierarchy.
inline bool IsTemplate(Ref<SceneObject> sceneObject) {
    if (!sceneObject) throw std::invalid_argument("sceneObject is missing");
    return sceneObject->IsTemplate() && !sceneObject->HiddenInHierarchy();
}

}  // namespace Quillfen::Utilities::SceneObjectExtensions
