/*
 * Turns player input into walking and a view every frame, and leaves the heading and the camera
 * pose to a subclass through two virtual calls. OnFrame turns the view first, walks relative to
 * the new yaw, then records the pose it ends with. OnLateFrame eases the height of the feet and
 * places the rig from it. Both first compare the current pose with the recorded one, so a large
 * enough move or turn made elsewhere in between restarts the view.
 */
#include "engine/character/walk_controller.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"

namespace {

constexpr float kStickRim = 0.95f;
// Measured from the pose recorded after the last walk, so the character's own steps do not count,
// however fast it runs.
constexpr float kTeleportDistance = 0.5f;
constexpr float kTeleportAngle = 1;
constexpr float kHeightEasing = 12;  // Per second.
// After a sudden drop of 1, the eased height is at most this far above the feet, not the full 1.
constexpr float kLongestHeightLag = 0.2f;

Vec2 OnScreenStick() { return {VirtualInput::Axis("Horizontal"), VirtualInput::Axis("Vertical")}; }

/// To the view's right and ahead of it, no longer than 1.
Vec3 WalkInput() {
    // The sources add up, so the sum is clamped: (1, 1) becomes about (0.71, 0.71), and a diagonal
    // is no faster than straight ahead.
    const Vec2 stick = Vec2(Input::AxisRaw(kWalkAxes[0]), Input::AxisRaw(kWalkAxes[1])) + OnScreenStick();
    return ClampLength({stick.x, 0, stick.y}, 1);
}

bool WantsToRun() {
    return Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift) ||
           Input::IsHeld(PadButton::LeftStickPress) || glm::length(OnScreenStick()) > kStickRim;
}

}  // namespace

Vec3 WalkController::SteadyPoint(float height) const {
    const Vec3 feet = Owner().Position();
    return {feet.x, steadyHeight_ + height, feet.z};
}

void WalkController::OnEnable() {
    character_ = Owner().Get<CharacterController>();
    // Comes before the late frame, which would otherwise compare with an outdated pose and ease
    // the camera from an old view.
    Restart();
    OnLateFrame();  // It may have been enabled too late in the frame for its turn.
}

void WalkController::OnFrame() {
    RestartIfTeleported();
    Look();
    Walk();
    lastPose_ = Owner().WorldPose();
}

void WalkController::OnLateFrame() {
    RestartIfTeleported();
    const float feet = Owner().Position().y;
    steadyHeight_ = std::clamp(Lerp(steadyHeight_, feet, ApproachFactor(kHeightEasing, Time::Delta())),
                               feet - kLongestHeightLag, feet + kLongestHeightLag);
    // Clears the flag as it is read, so that one pose after a restart is a cut and the following
    // ones ease.
    const Pose view = NextCameraPose(std::exchange(isCut_, false));
    if (cameraRig) cameraRig->SetWorldPose(view);
}

void WalkController::RestartIfTeleported() {
    const bool moved = glm::distance(Owner().Position(), lastPose_.position) > kTeleportDistance;
    if (moved || Angle(Owner().Rotation(), lastPose_.rotation) > kTeleportAngle) Restart();
}

/// Stands still and looks the way the character faces.
void WalkController::Restart() {
    lastPose_ = Owner().WorldPose();
    const Vec3 forward = Owner().Forward();
    heading_ = yaw_ = std::atan2(forward.x, forward.z) * kRadToDeg;
    pitch_ = pitchRange_.initial;
    velocity_ = {};
    steadyHeight_ = lastPose_.position.y;
    isCut_ = true;
}

void WalkController::Look() {
    // A drag is already a distance, so only the stick is scaled by time. With 160 degrees per
    // screen height, 540 pixels on a screen 1080 high turn the view by 80.
    const Vec2 turn = Pointers::WorldDrag() * (dragDegrees / Screen::Size().y) +
                      Input::RightStick() * (stickDegreesPerSecond * Time::Delta());
    yaw_ = Repeat(yaw_ + turn.x, 360);
    // Subtracted because pitch is positive looking down.
    pitch_ = std::clamp(pitch_ - turn.y, pitchRange_.min, pitchRange_.max);
}

void WalkController::Walk() {
    const float seconds = Time::Delta();
    // Turned by yaw alone, so that looking up or down does not slow the walk.
    const Vec3 wish = AngleAxis(yaw_, kUp) * WalkInput();
    const Vec3 wanted = wish * (WantsToRun() ? runSpeed : walkSpeed);
    // The move uses the mean of the old and new velocity, which keeps the distance less dependent
    // on the frame rate. From 0 towards 3 with a factor of 0.5, the velocity becomes 1.5 and the
    // step is made at 0.75.
    const Vec3 before = std::exchange(velocity_, Lerp(velocity_, wanted, ApproachFactor(responsiveness, seconds)));
    character_->Move((before + velocity_) / 2.0f, seconds);

    heading_ = Repeat(NextHeading(heading_, wish), 360);
    Owner().SetRotation(AngleAxis(heading_, kUp));
}

void WalkController::Describe(TypeBuilder<WalkController>& type) {
    type.Field("cameraRig", &WalkController::cameraRig)
        .Field("walkSpeed", &WalkController::walkSpeed)
        .Field("runSpeed", &WalkController::runSpeed)
        .Field("responsiveness", &WalkController::responsiveness)
        .Field("dragDegrees", &WalkController::dragDegrees)
        .Field("stickDegreesPerSecond", &WalkController::stickDegreesPerSecond)
        .Property("Speed", &WalkController::Speed);
}
