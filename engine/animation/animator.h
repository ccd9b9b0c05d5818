#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

/// Plays a controller's state machines on the objects below it. Unknown names throw.
class Animator final : public Component {
public:
    /// Read when the component is created.
    std::shared_ptr<const AnimatorController> controller;
    bool applyRootMotion = false;

    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const { return layers_.at(layer).weight; }
    void SetLayerWeight(int layer, float weight);
    const std::string& CurrentState(int layer = 0) const;

    static void Describe(TypeBuilder<Animator>& type);

private:
    struct Bone {
        Ref<SceneObject> object;
        Pose rest;
    };

    /// How a layer moves one bone from its rest.
    struct Motion {
        Pose pose;
        Pose fadeFrom;
    };

    struct LayerPlayback {
        const AnimatorState* state = nullptr;  // None until the first frame.
        float weight = 1;
        float progress = 0;
        float fadeSeconds = 0;
        float secondsInState = 0;
        std::map<std::string_view, Motion> motions;  // By path.
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Animate();
    void TakeTransition(int layer);
    void Enter(int layer, const AnimatorState& state, float fadeSeconds);
    void Play(LayerPlayback& layer);
    void PoseBones();

    std::map<std::string, float, std::less<>> parameters_;  // Those that have been set.
    std::map<std::string_view, Bone> bones_;
    std::vector<LayerPlayback> layers_;
    bool atRest_ = false;
};
