#pragma once

#include <tuple>

#include "engine/scene/component.h"

/// The name that a class's description goes by, for a class that need only be declared here.
template <class T>
std::string_view DeclaredName() {
    static const std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = Zolt_Engine; ...]"
    const size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// A handle to a class that the caller need not know, as scripts and the inspector see it.
template <class T>
Ref<Component> Untyped(Ref<T> handle) {
    return dynamic_cast<Component*>(handle.Id().Find());
}

template <class T>
std::vector<Ref<Component>> Untyped(const std::vector<Ref<T>>& handles) {
    std::vector<Ref<Component>> untyped;
    for (const Ref<T>& handle : handles) untyped.push_back(Untyped(handle));
    return untyped;
}

namespace Zolt_TryGetComponentInChildren {

/// As `Get`, by the name of the class: a component of that class or one derived from it.
Component* Named(const SceneObject& parent, std::string_view className);
/// Every such component on `root` and below it, inactive ones included, in hierarchy order.
std::vector<Ref<Component>> AllNamed(const SceneObject& root, std::string_view className);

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

    /// Who the remembered part is, empty if none; never searches or casts.
    template <class T>
    ObjectId RegisteredId() const {
        return std::get<Slot<T>>(slots_).part.Id();
    }

    /// The remembered part as a `Base`, for a caller to which `T` is only declared. Never searches.
    template <class T, class Base = Component>
    Base* Registered() const {
        return dynamic_cast<Base*>(std::get<Slot<T>>(slots_).part.Id().Find());
    }
    /// As `Get`, for a caller to which `T` is only declared: the search goes by the class's name and is not kept.
    template <class T, class Base = Component>
    Base* Find(const SceneObject& holder) const {
        if (Base* part = Registered<T, Base>()) return part;
        return dynamic_cast<Base*>(Zolt_TryGetComponentInChildren::Named(holder, DeclaredName<T>()));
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
