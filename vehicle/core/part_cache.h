#pragma once

#include <tuple>

#include "engine/scene/component.h"

namespace Zolt_TryGetComponentInChildren {

/// The `T` of the first direct child that has one. Grandchildren are not searched.
template <class T>
Ref<T> Get(const SceneObject& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (const Ref<T> found = parent.Child(i).Get<T>()) return found;
    }
    return nullptr;
}

}  // namespace Zolt_TryGetComponentInChildren

/// One remembered part of each class. A class needs to be complete only where its part is fetched or stored.
template <class... Parts>
class PartCache {
public:
    /// The remembered part, or else one on a direct child of `holder`.
    template <class T>
    Ref<T> Get(const SceneObject& holder) {
        Ref<T>& part = std::get<Ref<T>>(parts_);
        if (!part) part = Zolt_TryGetComponentInChildren::Get<T>(holder);
        return part;
    }

    /// Whether one is remembered; never searches.
    template <class T>
    bool Holds() const {
        return static_cast<bool>(std::get<Ref<T>>(parts_));
    }

    template <class T>
    void Set(T& part) {
        std::get<Ref<T>>(parts_) = part;
    }

private:
    std::tuple<Ref<Parts>...> parts_;
};
