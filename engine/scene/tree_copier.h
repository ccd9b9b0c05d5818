#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

/// Copies a tree of objects by their types' descriptions.
class TreeCopier {
public:
    /// `parent` must be inactive, so that no hook runs on the unfinished copy.
    static SceneObject& Copy(const SceneObject& original, SceneObject& parent);

private:
    SceneObject& CopyStructure(const SceneObject& original, SceneObject& parent);
    void CopyFields(const Value& from, const Value& to) const;
    void MoveReferences(const Value& value) const;

    std::unordered_map<const Object*, Object*> counterparts_;
    std::vector<std::pair<Component*, Component*>> components_;
};
