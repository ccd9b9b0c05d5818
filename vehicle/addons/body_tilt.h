#pragma once

#include "vehicle/addons/body_tilt_anchor.h"

/// Rolls what is seen of a car's body as its tyres slip sideways. The physics feels nothing of it.
class Zolt_BodyTilt final : public Zolt_Component {
public:
    Vec2 currentAngle;  ///< The roll and the pitch to ease towards; the pitch is always 0.
    Quat rotation;
    float maxTiltAngle = 2;
    float tiltMultiplier = 1;
    float acceleration = 0;  ///< The wheels' average sideways slip.
    /// Objects that rest at their parent's origin and are drawn leaning with the anchor, wherever the parent is, so
    /// that a door can swing. Like the anchor's targets, they lean only as they are drawn.
    std::vector<Ref<SceneObject>> skins;

    /// Found or made on first use, and moved to the centre of mass on every use.
    Ref<Zolt_BodyTilt_Anchor> Anchor();
    void Reload() override;

    static void Describe(TypeBuilder<Zolt_BodyTilt>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Lean(SceneObject& anchor, Quat lean);

    Ref<Zolt_BodyTilt_Anchor> anchor_;
};
