#pragma once

#include "engine/scene/component.h"

class Zolt_Camera;
class Zolt_CarController;

namespace Tarnwick {

class Corvane;

namespace ExtensionHelpers {

/// The nearest object above that has a `T`. The object itself does not count.
template <class T>
Ref<SceneObject> GetFirstParentWithComponent(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return !parent || parent->Get<T>() ? parent : GetFirstParentWithComponent<T>(*parent);
}

}  // namespace ExtensionHelpers

/// Lets the `Corvane`s on its object and below play the car's engine, in place of the car's own engine layers: the
/// first is heard from outside, and the second, if there is one, in the first-person view.
class Zolt_Corvane2 final : public Component {
public:
    static constexpr int kExterior = 0;
    static constexpr int kInterior = 1;
    static constexpr int kNoneChosen = 2;

    std::vector<Ref<Corvane>> corvane2;
    Ref<Zolt_CarController> zolt;
    Ref<Zolt_Camera> zoltCamera;
    Ref<SceneObject> car;
    Ref<SceneObject> zoltCarCamera;
    float gasPedalSensity = 0.01f;  ///< The throttle's dead zone.
    int currentActiveTemplate = kNoneChosen;
    /// Without a camera of this name, the engine is always heard from outside.
    std::string zoltCameraName = "Zolt_Camera";

    static void Describe(TypeBuilder<Zolt_Corvane2>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<Corvane> ActiveVariant() const;
    void Feed(Corvane& variant) const;
    void FollowCamera();
};

}  // namespace Tarnwick
