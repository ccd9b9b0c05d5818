/*
 * Holds the current scene's identity and defers each change of scene. Load validates the request
 * at once but just notes it in `state`; LoadPending later takes it up, has the world swap the
 * trees and then raises the loaded event. Searches walk the scene's objects first and the kept
 * ones after. Templates are built on demand beneath a container of their own, which those walks do
 * not enter.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace {

struct SceneState {
    std::string name;
    int buildIndex = -1;
    std::optional<int> pending;
    Event<> onLoaded;
};

PerRun<SceneState> state;

}  // namespace

void Scenes::Load(std::string_view name) {
    const std::optional<int> index = Registry::Current().SceneIndex(name);
    if (!index) throw std::invalid_argument(fmt::format("there is no scene named {}", name));
    Load(*index);
}

void Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(Registry::Current().scenes)) {
        throw std::invalid_argument(fmt::format("there is no scene with build index {}", buildIndex));
    }
    state->pending = buildIndex;
}

void Scenes::detail::LoadPending() {
    // Cleared before the swap, so a Load made by a hook during it stays pending for the next call.
    const std::optional<int> index = std::exchange(state->pending, std::nullopt);
    if (!index) return;
    World::Get().ReplaceScene([index](SceneObject& root) {
        // Runs after the old scene's farewell hooks, so those still read the old name and index.
        const Registry::NamedTree& scene = Registry::Current().scenes[*index];
        state->name = scene.name;
        state->buildIndex = *index;
        scene.build(root);
    });
    state->onLoaded.Raise();
}

const std::string& Scenes::CurrentName() { return state->name; }
int Scenes::CurrentBuildIndex() { return state->buildIndex; }
Event<>& Scenes::OnLoaded() { return state->onLoaded; }

void Scenes::Walk(Include include, const std::function<bool(SceneObject&)>& visit) {
    for (const SceneObject* container : {&World::Get().scene, &World::Get().persistent}) {
        // The container itself is passed over without a visit. A false from `visit` ends the walk,
        // so the second container is skipped too.
        if (!container->Walk(include, [&](SceneObject& object) { return &object == container || visit(object); }))
            break;
    }
}

Ref<SceneObject> Scenes::FindObject(std::string_view name, Include include) {
    Ref<SceneObject> found;
    Walk(include, [&](SceneObject& object) {
        if (object.Name() == name) found = object;
        return !found;
    });
    return found;
}

Ref<SceneObject> Templates::Find(std::string_view name) {
    const auto& listed = Registry::Current().templates;
    const auto entry = std::ranges::find(listed, name, &Registry::NamedTree::name);
    return entry == listed.end() ? World::Get().templates.FindChild(name) : Get(name, entry->build);
}

SceneObject& Templates::Get(std::string_view name, const std::function<void(SceneObject&)>& build) {
    if (const Ref<SceneObject> built = World::Get().templates.FindChild(name)) return *built;
    // Attached before it is built, so a lookup of this name from within `build` finds this root
    // and does not build another.
    SceneObject& root = World::Get().templates.AddChild(std::string(name));
    build(root);
    return root;
}
