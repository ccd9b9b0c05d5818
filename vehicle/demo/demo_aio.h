#pragma once

#include "vehicle/core/component.h"

class Button;

/// The menu of demo scenes. It goes along into the scene that it loads, to offer the way back.
class Zolt_DemoAIO final : public Zolt_GenericComponent {
public:
    /// The newest one; empty if the run has not passed through the menu's scene.
    static Ref<Zolt_DemoAIO> Instance() { return instance_; }

    Ref<SceneObject> content;
    Ref<SceneObject> loading;
    Ref<SceneObject> credits;
    Ref<SceneObject> back;
    /// For the scenes of two optional add-ons, each with a note that says where to get it.
    std::vector<Ref<Button>> enterExitButtons;
    std::vector<Ref<Button>> networkButtons;
    Ref<SceneObject> enterExitInfo;
    Ref<SceneObject> networkInfo;

    void LoadScene(const std::string& sceneName);

    static void Describe(TypeBuilder<Zolt_DemoAIO>& type);

private:
    void OnCreate() override;

    static inline Ref<Zolt_DemoAIO> instance_;
};
