#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/resources.h"

enum class StartupPhase { EngineLoad, BeforeFirstScene, AfterFirstScene };

/// What a game consists of. Each module has one function that adds its share.
class Registry {
public:
    struct NamedTree {
        std::string name;
        std::function<void(SceneObject& root)> build;
    };

    /// The running game's.
    static Registry& Current();

    /// Makes these classes known by name, even while no instance exists.
    template <class... T>
    void AddTypes() {
        (TypeOf<T>(), ...);
    }

    void AddStartupHook(StartupPhase phase, std::function<void()> hook) {
        startupHooks.emplace_back(phase, std::move(hook));
    }

    /// Build indices follow the order of these calls. `build` adds the scene's objects as children of `root`.
    void AddScene(std::string name, std::function<void(SceneObject& root)> build) {
        scenes.push_back({std::move(name), std::move(build)});
    }

    void AddTemplate(std::string name, std::function<void(SceneObject& root)> build) {
        templates.push_back({std::move(name), std::move(build)});
    }

    /// Lets asset files name a generated resource. `make` returns a shared pointer, and runs on first use.
    template <std::invocable Make>
    void AddResource(std::string name, Make make) {
        resources[std::move(name)] = [make] { return Value::Of(make()); };
    }

    /// Loads the asset at start-up, so that a missing or broken file stops the game there and not in mid-play.
    template <std::derived_from<Asset> T>
    void AddAsset(const std::string& name) {
        AddStartupHook(StartupPhase::EngineLoad, [name] {
            if (!Resources::Load<T>(name)) Resources::detail::ThrowMissing(name);
        });
    }

    std::optional<int> SceneIndex(std::string_view name) const;

    std::vector<std::pair<StartupPhase, std::function<void()>>> startupHooks;
    std::vector<NamedTree> scenes;
    std::vector<NamedTree> templates;
    std::map<std::string, std::function<Value()>, std::less<>> resources;
};
