#pragma once

#include "engine/scene/component.h"

/// Owns every scene object of the run, and ends their lives. Internal to the engine: games use `Scenes`.
class World {
public:
    World();
    static World& Get();

    SceneObject scene{"Scene", nullptr};
    SceneObject persistent{"Persistent", nullptr};
    /// These two are never active.
    SceneObject templates{"Templates", nullptr};
    SceneObject workbench{"Workbench", nullptr};

    /// Takes a scene object or a component.
    void DestroyLater(Object& victim) { doomed_.push_back(victim); }
    void DestroyDoomed();

    /// Unloads the current scene, then builds the next one whole before any of its hooks run.
    void ReplaceScene(const std::function<void(SceneObject&)>& build);
    void DestroyEverything();

    void NotifyPause(bool paused) { NotifyRunning(&Component::OnPause, paused); }
    void NotifyFocus(bool focused) { NotifyRunning(&Component::OnFocus, focused); }

private:
    static void Retire(std::span<const Ref<Object>> victims);
    void NotifyRunning(void (Component::*hook)(bool), bool state);

    std::vector<Ref<Object>> doomed_;
};
