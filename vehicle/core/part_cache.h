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
    /// The remembered part, or else one on a direct child of `holder`. Asking for a missing part is cheap: a search
    /// that failed is repeated only once the number of children has changed, since parts also register themselves.
    template <class T>
    Ref<T> Get(const SceneObject& holder) {
        Slot<T>& slot = std::get<Slot<T>>(slots_);
        if (!slot.part && slot.childrenAtFailedSearch != holder.ChildCount()) {
            slot.part = Zolt_TryGetComponentInChildren::Get<T>(holder);
            slot.childrenAtFailedSearch = slot.part ? kNoFailedSearch : holder.ChildCount();
        }
        return slot.part;
    }

    /// Whether one is remembered; never searches.
    template <class T>
    bool Holds() const {
        return static_cast<bool>(std::get<Slot<T>>(slots_).part);
    }

    /// The remembered part as a `Base`, for a caller to which `T` is only declared. Never searches.
    template <class T, class Base = Component>
    Base* Registered() const {
        return dynamic_cast<Base*>(std::get<Slot<T>>(slots_).part.Id().Find());
    }

    template <class T>
    void Set(T& part) {
        std::get<Slot<T>>(slots_) = {part};
    }

private:
    static constexpr int kNoFailedSearch = -1;

    template <class T>
    struct Slot {
        Ref<T> part;
        int childrenAtFailedSearch = kNoFailedSearch;
    };

    std::tuple<Slot<Parts>...> slots_;
};
