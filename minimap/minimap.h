#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Quillfen::MinimapSystem {

class MinimapCamera;
class MinimapMarker;

/// What the minimap follows, its camera, and the markers that are enabled.
class Minimap {
public:
    static Ref<SceneObject> MinimapTarget();
    static void SetTarget(Ref<SceneObject> target);
    static Event<>& OnTargetChanged();

    /// The one enabled last.
    static Ref<MinimapCamera> Camera();
    static void SetCamera(Ref<MinimapCamera> camera);

    /// In the order of their registration.
    static std::vector<Ref<MinimapMarker>> GetMarkers();
    static void RegisterMarker(Ref<MinimapMarker> icon);
    static void UnregisterMarker(Ref<MinimapMarker> icon);
    static Event<>& OnMarkersChanged();

    static void Describe(TypeBuilder<Minimap>& type);
};

/// Stays over the target and turns with it, so that ahead is up.
class MinimapCamera final : public Component {
public:
    /// From the target, in the frame of its heading.
    Vec3 followOffset;
    /// Euler angles; y is added to the target's heading.
    Vec3 rotationOffset;

    static void Describe(TypeBuilder<MinimapCamera>& type);

private:
    void OnCreate() override;
    void OnEnable() override { Minimap::SetCamera(this); }
    void OnLateFrame() override;
};

/// Makes its object the minimap's target. The last to register wins.
class MinimapCameraTarget final : public Component {
public:
    enum class RegisterMethod { AtCreation, WhenEnabled };
    enum class UnregisterMethod { WhenDisabled, AtDestruction };

    RegisterMethod registerMethod = RegisterMethod::WhenEnabled;
    UnregisterMethod unregisterMethod = UnregisterMethod::WhenDisabled;

    static void Describe(TypeBuilder<MinimapCameraTarget>& type);

private:
    void OnCreate() override { RegisterIf(RegisterMethod::AtCreation); }
    void OnEnable() override { RegisterIf(RegisterMethod::WhenEnabled); }
    void OnDisable() override { WithdrawIf(UnregisterMethod::WhenDisabled); }
    void OnDestroy() override { WithdrawIf(UnregisterMethod::AtDestruction); }

    void RegisterIf(RegisterMethod moment);
    void WithdrawIf(UnregisterMethod moment);
};

/// Carries the player's arrow: it stands on the target, which it hands to the walker whenever no car claims it.
class MinimapPlayerPin final : public Component {
public:
    Ref<SceneObject> walker;

    static void Describe(TypeBuilder<MinimapPlayerPin>& type);

private:
    void OnFrame() override;
};

}  // namespace Quillfen::MinimapSystem
