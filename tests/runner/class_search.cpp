/*
 * Finds scene objects and components by class name, going by C++ run-time type information. A
 * search walks the scene or one subtree and remembers for each class name which dynamic types
 * match, so the inheritance tree is climbed once per type. SceneObjectOf leads from a found
 * component back to its object.
 */
#include "tests/runner/class_search.h"

#include <cxxabi.h>

#include "engine/scene/scenes.h"

namespace {

/// Asks the compiler's own records, because descriptions leave out interfaces and bases that have nothing to describe.
bool DerivesFrom(const std::type_info& type, std::string_view className) {
    if (ShortTypeName(type) == className) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return DerivesFrom(*single->__base_type, className);
    }
    // This record covers multiple and virtual bases. Its base array is declared with one element
    // but holds __base_count of them, hence the span. A class without bases fails both casts and
    // does not match.
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several && std::ranges::any_of(std::span(&several->__base_info[0], several->__base_count),
                                          [&](const auto& base) { return DerivesFrom(*base.__base_type, className); });
}

}  // namespace

std::vector<Object*> FindByClass(std::string_view className, const SceneObject* root, size_t limit) {
    // `until` repeats its search in every frame.
    static std::map<std::string, std::unordered_map<const std::type_info*, bool>> knownByClass;
    auto& known = knownByClass[std::string(className)];

    std::vector<Object*> found;
    const auto consider = [&](Object& candidate) {
        const auto [entry, isNew] = known.try_emplace(&typeid(candidate));
        if (isNew) entry->second = DerivesFrom(typeid(candidate), className);
        // The limit is checked here too, because one object can add several matches before the
        // walk can stop.
        if (entry->second && found.size() < limit) found.push_back(&candidate);
    };
    const auto visit = [&](SceneObject& object) {
        consider(object);
        for (const auto& component : object.Components()) consider(*component);
        return found.size() < limit;
    };
    if (root) {
        root->Walk(Include::Inactive, visit);
    } else {
        Scenes::Walk(Include::Inactive, visit);
    }
    return found;
}

SceneObject* SceneObjectOf(const Value& value) {
    Object* object = value.AsObject();
    const auto* component = dynamic_cast<Component*>(object);
    return component ? &component->Owner() : dynamic_cast<SceneObject*>(object);
}
