/*
 * Finds components by class name, for callers to which the class is only declared. One search
 * stops at the first match among direct children, the other collects matches from the whole
 * hierarchy. Both give an empty result when the name resolves to no type.
 */
#include "vehicle/core/part_cache.h"

Component* Zolt_TryGetComponentInChildren::Named(const SceneObject& parent, std::string_view className) {
    const TypeInfo* type = FindType(className);
    if (!type) return nullptr;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        for (const auto& component : parent.Child(i).Components()) {
            // With several matches, the earliest child wins, then the earliest component on it.
            if (component->Type().IsA(*type)) return component.get();
        }
    }
    return nullptr;
}

std::vector<Ref<Component>> Zolt_TryGetComponentInChildren::AllNamed(const SceneObject& root,
                                                                     std::string_view className) {
    std::vector<Ref<Component>> found;
    const TypeInfo* type = FindType(className);
    if (!type) return found;
    root.Walk(Include::Inactive, [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (component->Type().IsA(*type)) found.emplace_back(component.get());
        }
        return true;
    });
    return found;
}
