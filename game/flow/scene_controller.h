#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

/// Tells every other component which kind of scene it lives in, before any of them is created.
class SceneController final : public Component {
public:
    bool isHighwayScene = false;

    /// Of the scene loaded last.
    static bool IsSceneHighway() { return *isSceneHighway_; }
    static bool IsSceneCity() { return !IsSceneHighway(); }

    static void Describe(TypeBuilder<SceneController>& type) {
        type.ExecutionOrder(-100)
            .Field("isHighwayScene", &SceneController::isHighwayScene)
            .Static("IsSceneHighway", &SceneController::IsSceneHighway)
            .Static("IsSceneCity", &SceneController::IsSceneCity);
    }

private:
    void OnCreate() override { *isSceneHighway_ = isHighwayScene; }

    static inline PerRun<bool> isSceneHighway_;
};
