#pragma once

#include "engine/character/character_controller.h"

/// The input axes that walking reads, across and ahead.
inline constexpr std::string_view kWalkAxes[] = {"Horizontal", "Vertical"};

/// Lets the player walk the `CharacterController` on the same object and look around. Enable one of these at a time.
///
/// Walking: the "Horizontal" and "Vertical" input axes, or the virtual axes of those names for an on-screen stick.
/// Running: shift, the left stick pressed in, or the on-screen stick at its rim.
/// Looking: a drag over the world, or the right stick.
class WalkController : public Component {
public:
    Ref<SceneObject> cameraRig;  ///< Is given the view's world pose after every frame; it may have any parent.
    float walkSpeed = 3;         ///< m/s.
    float runSpeed = 6.5f;
    float responsiveness = 12;  ///< How quickly the velocity follows the input, per second.
    float dragDegrees = 160;    ///< For a drag as long as the screen is high.
    float stickDegreesPerSecond = 150;

    /// How fast the character really moves, in m/s: for the walk animation.
    float Speed() const { return character_ ? character_->Speed() : 0; }

    static void Describe(TypeBuilder<WalkController>& type);

protected:
    /// In degrees, positive looking down.
    struct PitchRange {
        float min;
        float initial;
        float max;
    };

    explicit WalkController(PitchRange pitchRange) : pitchRange_(pitchRange) {}

    float ViewYaw() const { return yaw_; }
    float ViewPitch() const { return pitch_; }
    Quat ViewRotation() const { return FromEuler(pitch_, yaw_, 0); }
    /// A point that high above the feet, which takes kerbs gently.
    Vec3 SteadyPoint(float height) const;

private:
    /// Where the character should face now. `wish` is the direction it is being steered in, or zero.
    virtual float NextHeading(float heading, Vec3 wish) const = 0;
    /// `isCut` when the view has just started, so that there is nothing to ease from.
    virtual Pose NextCameraPose(bool isCut) = 0;

    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void RestartIfTeleported();
    void Restart();
    void Look();
    void Walk();

    const PitchRange pitchRange_;
    Ref<CharacterController> character_;
    Pose lastPose_;
    Vec3 velocity_;
    float heading_ = 0;
    float yaw_ = 0;
    float pitch_ = 0;
    float steadyHeight_ = 0;
    bool isCut_ = true;
};
