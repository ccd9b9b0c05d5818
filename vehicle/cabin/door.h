#pragma once

#include "engine/scene/component.h"

class AudioClip;
class HingeJoint;
class Rigidbody;
class Tween;
class Zolt_DoorWindow;
class Zolt_ExteriorMirror;

/// A hinged door that its joint's motor swings. Its object carries a rigid body, a collider and a hinge joint, and is
/// placed shut. While shut it is no body at all but rides on its parent, so it can neither fly open nor cost anything.
class Zolt_Door final : public Component {
public:
    enum class DoorSide { Left, Right };
    enum class DoorStates { Opened, Opening, Closed, Closing };

    DoorSide Side = DoorSide::Left;  ///< A left door opens to positive angles, a right one to negative.
    Ref<SceneObject> handle;         ///< Without one the door opens at once.
    std::shared_ptr<AudioClip> openClip;
    std::shared_ptr<AudioClip> closeClip;
    Ref<Zolt_ExteriorMirror> Mirror;
    Ref<Zolt_DoorWindow> Window;

    DoorStates State() const { return state_; }

    /// Only a door that has shut can be opened.
    void Open();
    void Close();
    void Toggle();

    /// The travel from shut to open, in signed degrees.
    float GetMaxAngle() const;
    /// Degrees per second.
    void SetDoorVelocity(float velocity);
    void SetBounciness(float bounciness, float bounceMinVelocity);

    static void Describe(TypeBuilder<Zolt_Door>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision&) override;

    float OpeningSign() const;
    /// Degrees from the shut position.
    float Gap() const;
    void SwingOpen();
    void HangFree();
    void Latch();
    void SetSimulated(bool simulated);
    void JoinSimulation();

    Ref<Rigidbody> rigidbody_;
    Ref<HingeJoint> joint_;
    Ref<Tween> handleTween_;
    Pose shutPose_;
    Quat handleRest_;
    DoorStates state_ = DoorStates::Closed;
};
