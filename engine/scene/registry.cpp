/*
 * Holds the run's registry and turns a scene's name into its build index, taking the first of two
 * scenes with the same name.
 */
#include "engine/scene/registry.h"

#include "engine/core/per_run.h"

namespace {
PerRun<Registry> current;
}

Registry& Registry::Current() { return *current; }

std::optional<int> Registry::SceneIndex(std::string_view name) const {
    const auto scene = std::ranges::find(scenes, name, &NamedTree::name);
    return scene == scenes.end() ? std::nullopt : std::optional(static_cast<int>(scene - scenes.begin()));
}
