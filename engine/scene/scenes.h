#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// The loaded scene, together with the objects that are kept across scenes.
namespace Scenes {

/// Replaces the current scene at the end of the frame. Throws if there is no such scene.
void Load(std::string_view name);
void Load(int buildIndex);

const std::string& CurrentName();
int CurrentBuildIndex();
/// Raised once a scene's components have been created and enabled.
Event<>& OnLoaded();

/// Visits the objects in hierarchy order while `visit` returns true.
void Walk(Include include, const std::function<bool(SceneObject&)>& visit);

/// These search the whole scene: keep the result.
template <class T>
Ref<T> Find(Include include = Include::ActiveOnly) {
    Ref<T> found;
    Walk(include, [&found](const SceneObject& object) { return !(found = object.Get<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
    std::vector<Ref<T>> found;
    Walk(include, [&found](const SceneObject& object) {
        object.CollectAll(found);
        return true;
    });
    return found;
}

Ref<SceneObject> FindObject(std::string_view name, Include include = Include::ActiveOnly);

namespace detail {
void LoadPending();
}

}  // namespace Scenes

/// Object trees outside any scene. Each is built on first use and lasts for the run.
namespace Templates {

/// One that the `Registry` lists, or that has been built already; otherwise empty.
Ref<SceneObject> Find(std::string_view name);
SceneObject& Get(std::string_view name, const std::function<void(SceneObject&)>& build);

}  // namespace Templates
