#pragma once

#include "engine/scene/component.h"

/// The components of the class with that name or of one derived from it, in hierarchy order, inactive ones included.
/// "SceneObject" finds the objects themselves. It searches on and below `root`, or without one the whole scene.
std::vector<Object*> FindByClass(std::string_view className, const SceneObject* root = nullptr,
                                 size_t limit = SIZE_MAX);

/// The object that a value is, or that its component is on. Null for anything else.
SceneObject* SceneObjectOf(const Value& value);
