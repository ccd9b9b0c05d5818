/*
 * Moves a hinged door through its four states with the joint's motor, a latch and the door's own
 * body. Open turns the handle first, and SwingOpen then releases the latch and starts the motor.
 * The physics step brings the body back, lets an opening door hang free near its limit and calls
 * Close on any other that comes near shut. Close runs the motor the other way and, once the gap is
 * small enough, latches the door and takes its body out again.
 */
#include "vehicle/cabin/door.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "vehicle/cabin/door_window.h"
#include "vehicle/cabin/exterior_mirror.h"

namespace {

constexpr float kAngularDrag = 10;
constexpr float kShutDegrees = 1;
// Measured from either end: an opening door is let go this close to its limit, and any other is
// pulled shut this close to closed.
constexpr float kNearLimitDegrees = 5;
constexpr float kHandleDegrees = 7;
constexpr float kHandleSeconds = 0.4f;
constexpr float kOpenBounce = 0.1f;

}  // namespace

void Zolt_Door::Open() {
    if (state_ != DoorStates::Closed) return;
    AudioSource::PlayClipAtPoint(openClip, Owner().Position());
    state_ = DoorStates::Opening;
    if (!handle) return SwingOpen();
    handleTween_ = Tweens::PunchRotation(*handle, kUp * (kHandleDegrees * OpeningSign()), kHandleSeconds)
                       .OnComplete([door = Ref(this)] {
                           // The door may be gone by the time the handle has finished, so the
                           // reference is tested first.
                           if (door) door->SwingOpen();
                       });
}

void Zolt_Door::Close() {
    // A punch stopped partway would leave the handle turned, so it goes back to rest.
    if (handleTween_) handle->SetLocalRotation(handleRest_);
    Tweens::Kill(handleTween_);

    // Further out, this call only starts the motor. Below 5 degrees the physics step repeats it
    // until the gap is under 1, so a door at 3 degrees is Closing and one at 0.5 is latched.
    const bool isShut = Gap() < kShutDegrees;
    // OnCreate also closes the door, with the state already Closed, and that must make no sound.
    if (isShut && state_ != DoorStates::Closed) AudioSource::PlayClipAtPoint(closeClip, Owner().Position());
    state_ = isShut ? DoorStates::Closed : DoorStates::Closing;
    joint_->SetUseMotor(true);
    SetDoorVelocity(-GetMaxAngle());
    SetBounciness(0, 0);
    if (isShut) Latch();
}

void Zolt_Door::Toggle() { state_ == DoorStates::Opened || state_ == DoorStates::Opening ? Close() : Open(); }

// Joint limits of 0 to 70 give 70 for a left door, and -70 to 0 give -70 for a right one. Used as
// a motor speed too, this makes the full travel take about a second.
float Zolt_Door::GetMaxAngle() const { return (joint_->Limits().max - joint_->Limits().min) * OpeningSign(); }

void Zolt_Door::SetDoorVelocity(float velocity) {
    // The velocity carries the direction, so the force takes only its size.
    joint_->SetMotor({.targetVelocity = velocity, .force = std::abs(velocity)});
}

void Zolt_Door::SetBounciness(float bounciness, float bounceMinVelocity) {
    JointLimits limits = joint_->Limits();
    limits.bounciness = bounciness;
    limits.bounceMinVelocity = bounceMinVelocity;
    joint_->SetLimits(limits);
}

void Zolt_Door::OnCreate() {
    Mirror = Owner().GetInChildren<Zolt_ExteriorMirror>();
    Window = Owner().GetInChildren<Zolt_DoorWindow>();
    rigidbody_ = Owner().Get<Rigidbody>();
    rigidbody_->SetAngularDrag(kAngularDrag);
    joint_ = Owner().Get<HingeJoint>();
    // Recorded before Close, which can latch the door and put it back into this very pose.
    shutPose_ = Owner().LocalPose();
    if (handle) handleRest_ = handle->LocalRotation();
    Close();
}

void Zolt_Door::OnFrame() {
    if (Input::WasPressed(Key::F)) Toggle();
}

void Zolt_Door::OnPhysicsStep() {
    if (state_ == DoorStates::Closed) return;
    // While the handle turns, the door is Opening but still latched, so its body stays out until
    // SwingOpen releases it.
    if (!joint_->IsLatched() && !rigidbody_->Enabled()) JoinSimulation();

    if (state_ == DoorStates::Opening) {
        // With 70 degrees of travel, the motor lets go past 65.
        if (Gap() > std::abs(GetMaxAngle()) - kNearLimitDegrees) HangFree();
    } else if (Gap() < kNearLimitDegrees) {
        Close();
    }
}

void Zolt_Door::OnCollisionEnter(const Collision&) {
    // The motor stops pushing against whatever was hit. A closing door becomes Opened as well, so
    // the next Toggle tries to close it again.
    if (state_ == DoorStates::Opening || state_ == DoorStates::Closing) HangFree();
}

float Zolt_Door::OpeningSign() const {
    switch (Side) {
        case DoorSide::Left: return 1;
        case DoorSide::Right: return -1;
    }
    throw std::invalid_argument("invalid DoorSide value");
}

// The sign makes the gap positive on both sides: a right door at -30 degrees has a gap of 30.
float Zolt_Door::Gap() const { return joint_->Angle() * OpeningSign(); }

void Zolt_Door::SwingOpen() {
    joint_->SetLatched(false);
    joint_->SetUseMotor(true);
    SetDoorVelocity(GetMaxAngle());
    SetBounciness(kOpenBounce, kOpenBounce);
}

void Zolt_Door::HangFree() {
    joint_->SetUseMotor(false);
    state_ = DoorStates::Opened;
}

void Zolt_Door::Latch() {
    joint_->SetLatched(true);
    SetSimulated(false);
    // Removes what was left of the gap, up to a degree, now that the body no longer sets the pose.
    Owner().SetLocalPose(shutPose_);
}

/// Only at the start of a physics step, when the car's object has its body's exact pose.
void Zolt_Door::JoinSimulation() {
    SetSimulated(true);
    if (const Ref<Rigidbody> car = joint_->ConnectedBody()) {
        // The body takes on the car's motion at the door's own centre of mass. Starting from rest,
        // it would be dragged along by the hinge of a moving car.
        rigidbody_->SetVelocity(car->PointVelocity(rigidbody_->WorldCenterOfMass()));
        rigidbody_->SetAngularVelocity(car->AngularVelocity());
    }
}

/// The collider must never be without the door's own body, or it would become part of the car's.
void Zolt_Door::SetSimulated(bool simulated) {
    // The body comes on ahead of the collider here, and the last line switches it off after the
    // collider.
    if (simulated) rigidbody_->SetEnabled(true);
    if (const Ref<Collider> collider = Owner().Get<Collider>()) collider->SetEnabled(simulated);
    joint_->SetEnabled(simulated);
    rigidbody_->SetEnabled(simulated);
}

void Zolt_Door::Describe(TypeBuilder<Zolt_Door>& type) {
    type.Field("Side", &Zolt_Door::Side)
        .Field("handle", &Zolt_Door::handle)
        .Field("openClip", &Zolt_Door::openClip)
        .Field("closeClip", &Zolt_Door::closeClip)
        .State("rigidbody", &Zolt_Door::rigidbody_)
        .State("joint", &Zolt_Door::joint_)
        .State("handleTween", &Zolt_Door::handleTween_)
        .Property("State", &Zolt_Door::State)
        .State("Mirror", &Zolt_Door::Mirror)
        .State("Window", &Zolt_Door::Window)
        .Method("Open", &Zolt_Door::Open)
        .Method("Close", &Zolt_Door::Close)
        .Method("Toggle", &Zolt_Door::Toggle);
}
