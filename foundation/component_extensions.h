#pragma once

#include "engine/scene/component.h"

class LocalizedText;

/// These look at the component's object.
namespace Quillfen::Utilities::ComponentExtensions {

template <class T>
bool HasComponent(const Component& component) {
    return static_cast<bool>(component.Owner().Get<T>());
}

template <class T>
T& GetOrAddComponent(const Component& component) {
    const Ref<T> existing = component.Owner().Get<T>();
    return existing ? *existing : component.Owner().Add<T>();
}

/// A binding that has to be added writes to whichever label the object has when a text arrives.
LocalizedText& GetOrAddLocalizedTextEvent(const Component& component);

}  // namespace Quillfen::Utilities::ComponentExtensions
