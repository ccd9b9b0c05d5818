/*
 * Runs a car's driving aids in each physics step. Step clears the engaged flags, then the ESP, TCS
 * and ABS passes read wheel slips and leave brake torque or cuts on the wheels, which apply and
 * clear them in their own step. The helpers that follow act on the rigid body or on the front
 * axle's grip factor, and a drift preset adds a last push through the slide. The axles are fetched
 * in OnStart, and passes that need them are skipped while they are null.
 */
#include "vehicle/chassis/stability.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/chassis/aero_dynamics.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/behavior_type.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/settings.h"

namespace {

/// A greater change of yaw in one step is a jump, a teleport or the wrap at 360, and not steering.
constexpr float kLargestSteeredTurn = 10;
/// N along the car's nose at a full slide with its rear wheels spinning: keeps a drift from bleeding off its speed.
constexpr float kDriftPush = 3500;
/// N towards the car's right for each unit of signed rear slide, at the centre of mass: carries the slide on.
constexpr float kDriftSwing = 1000;

// Keeps the sign that a plain square would lose: -0.5 gives -0.25. Small slips shrink most, so the
// drift forces built on this stay weak until the rear really slides.
float SignedSquare(float value) { return value * std::abs(value); }

/// Brakes the wheel on the side towards which the car's other end slides.
void BrakeAgainstSlide(const Zolt_Axle& axle, float slide, float intensity) {
    // A slide of 0.8 on an axle with 2000 N·m and an intensity of 0.5 adds 0.8 * 2000 * 0.5 * 0.25
    // = 200 N·m to the right wheel, on top of any other brake request. An axle without brakes, or
    // without a wheel on that side, adds nothing.
    const Ref<Zolt_WheelCollider> wheel = slide < 0 ? axle.leftWheelCollider : axle.rightWheelCollider;
    if (axle.isBrake && wheel) wheel->AddBrakeTorque(std::abs(slide) * axle.maxBrakeTorque * intensity * 0.25f);
}

// The offset and the long, thin scale play no part in the physics: HelpTurning works with the
// marker's local rotation alone.
SceneObject& AddMarker(SceneObject& parent, std::string name, float x) {
    SceneObject& marker = parent.AddChild(std::move(name), {x, 2, 0});
    marker.SetLocalScale({0.1f, 0.1f, 3});
    return marker;
}

}  // namespace

void Zolt_Stability::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    car.JoinStage(Zolt_Stage::Aids, *this);
}

// The stage needs no check, since the part joins only one.
void Zolt_Stability::StepIn(Zolt_Stage /*stage*/, Zolt_CarController& car) { Step(car); }

const std::vector<Ref<Zolt_Axle>>& Zolt_Stability::poweredAxles() { return CarController()->PoweredAxles(); }
const std::vector<Ref<Zolt_Axle>>& Zolt_Stability::steeringAxles() { return CarController()->SteeredAxles(); }
const std::vector<Ref<Zolt_Axle>>& Zolt_Stability::brakedAxles() { return CarController()->BrakedAxles(); }

// The switches are copied outright. Each strength is handed over together with the preset's
// minimum and maximum, so the car's own value still counts. Slip thresholds and intensities are
// not part of a preset and stay as they were set.
void Zolt_Stability::ApplyBehavior(const Zolt_BehaviorType& preset) {
    ABS = preset.ABS;
    ESP = preset.ESP;
    TCS = preset.TCS;
    steeringHelper = preset.steeringHelper;
    tractionHelper = preset.tractionHelper;
    angularDragHelper = preset.angularDragHelper;
    turnHelper = preset.turnHelper;
    using Preset = Zolt_BehaviorType;
    Preset::PullInto(steerHelperStrength, preset.steeringHelperStrengthMinimum, preset.steeringHelperStrengthMaximum);
    Preset::PullInto(tractionHelperStrength, preset.tractionHelperStrengthMinimum,
                     preset.tractionHelperStrengthMaximum);
    Preset::PullInto(angularDragHelperStrength, preset.angularDragHelperMinimum, preset.angularDragHelperMaximum);
    Preset::PullInto(turnHelperStrength, preset.turnHelperStrengthMinimum, preset.turnHelperStrengthMaximum);
}

// Step calls this first, so a flag that is true after a step was raised in that same step.
void Zolt_Stability::Reload() { ABSEngaged = ESPEngaged = TCSEngaged = false; }

void Zolt_Stability::OnStart() {
    Zolt_CarController& car = *CarController();
    AxleManager = car.AxleManager();
    frontAxle = car.FrontAxle();
    rearAxle = car.RearAxle();
}

void Zolt_Stability::Step(Zolt_CarController& car) {
    Reload();
    // The three aids only leave requests on the wheels, so their order does not change the sum. An
    // ABS cut is a share of the wheel's whole brake torque, including what ESP has added here.
    if (ESP && frontAxle && rearAxle) RunESP();
    if (TCS && AxleManager) RunTCS(car.direction);
    if (ABS && AxleManager) RunABS();

    Rigidbody& body = *car.Rigid();
    const bool driving = car.IsGrounded() && !body.IsKinematic();
    if (steeringHelper && driving) HelpSteering(body);
    if (tractionHelper && driving && frontAxle) HelpTraction(body);
    // The drag is capped at 10. An absoluteSpeed of 100 with a strength of 0.1 gives 100 * 0.1 /
    // 1000 * 10 = 0.1. Unlike the other helpers it also runs off the ground.
    if (angularDragHelper) body.SetAngularDrag(Clamp01(car.absoluteSpeed() * angularDragHelperStrength / 1000) * 10);
    if (turnHelper && driving && frontAxle) HelpTurning(body);

    const Ref<Zolt_Settings> settings = ZoltSettings();
    const Zolt_BehaviorType* preset = settings ? settings->SelectedBehaviorType() : nullptr;
    if (preset && preset->driftMode && !car.ineffectiveBehavior) AssistDrift(car, body);
}

void Zolt_Stability::RunABS() {
    for (const Ref<Zolt_Axle> axle : brakedAxles()) {
        axle->ForEachWheel([&](Zolt_WheelCollider& wheel) {
            // The slip is weighted by the pedal: a slip of 0.5 passes a threshold of 0.35 at full
            // braking, but at half braking it counts as 0.25 and the wheel is left alone. The sign
            // is dropped, so it works in both directions of travel.
            if (std::abs(wheel.wheelSlipAmountForward) * axle->brakeInput < engageABSThreshold) return;
            wheel.CutBrakeABS(ABSIntensity);
            ABSEngaged = true;
        });
    }
}

void Zolt_Stability::RunESP() {
    // An axle's own slip decides whether it is braked, the other axle's slip decides which side
    // and how hard. With a threshold of 0.5, a front sum of 0.6 and a rear sum of -0.4, only the
    // front axle acts, and it brakes its left wheel in proportion to 0.4.
    const float front = frontAxle->SidewaysSlipSum();
    const float rear = rearAxle->SidewaysSlipSum();
    const bool frontSlides = std::abs(front) >= engageESPThreshold;
    const bool rearSlides = std::abs(rear) >= engageESPThreshold;
    ESPEngaged = frontSlides || rearSlides;
    if (frontSlides) BrakeAgainstSlide(*frontAxle, rear, ESPIntensity);
    if (rearSlides) BrakeAgainstSlide(*rearAxle, front, ESPIntensity);
}

void Zolt_Stability::RunTCS(int direction) {
    for (const Ref<Zolt_Axle> axle : poweredAxles()) {
        axle->ForEachWheel([&](Zolt_WheelCollider& wheel) {
            // The direction turns the sign round for reversing: a slip of -0.5 with a direction of
            // -1 counts as 0.5 and is cut, while the same slip with a direction of 1 is ignored,
            // as is any slip when the direction is 0 and the threshold positive.
            if (wheel.wheelSlipAmountForward * static_cast<float>(direction) < engageTCSThreshold) return;
            wheel.CutTractionTCS(TCSIntensity);
            TCSEngaged = true;
        });
    }
}

void Zolt_Stability::HelpSteering(Rigidbody& body) {
    const float yaw = body.Owner().EulerAngles().y;
    // The yaw is stored before the test, so a rejected jump costs only one step: going from 359 to
    // 1 reads as -358 and is skipped, and the next step compares with 1. A turn of 2 degrees at a
    // strength of 0.1 swings the velocity by 2 * 0.1 * 0.5 = 0.1 degrees and leaves the speed
    // unchanged.
    const float turn = yaw - std::exchange(oldRotation, yaw);
    if (turn == 0 || std::abs(turn) >= kLargestSteeredTurn) return;
    // As a change, so that the doors are not made to take the body's velocity.
    const Vec3 velocity = body.Velocity();
    body.AddForce(AngleAxis(turn * steerHelperStrength * 0.5f, kUp) * velocity - velocity, ForceMode::VelocityChange);
}

void Zolt_Stability::HelpTraction(Rigidbody& body) {
    const Vec3 up = body.Owner().Up();
    const Vec3 travel = Normalized(ProjectOnPlane(body.Velocity(), up));
    // The cross product along the up axis is the sine of the angle between nose and travel. The
    // clamp keeps rounding just past 1 from making asin return NaN.
    angle = -std::asin(std::clamp(glm::dot(glm::cross(body.Owner().Forward(), travel), up), -1.0f, 1.0f));
    angularVelo = body.AngularVelocity().y;
    const bool countersteering = angle * frontAxle->steerAngle < 0;
    // Each front wheel multiplies its sideways stiffness by this. A yaw rate of 2 rad/s at a
    // strength of 0.1 leaves 0.8 of the grip. Writing 1 in the other case gives the full grip back
    // once the countersteering ends.
    frontAxle->tractionHelpedSidewaysStiffness =
        countersteering ? 1 - Clamp01(std::abs(angularVelo) * tractionHelperStrength) : 1;
}

void Zolt_Stability::HelpTurning(Rigidbody& body) {
    // The step that creates a marker ends here, and the yawing begins with the next one.
    if (!steeringDirection || !velocityDirection) {
        if (!steeringDirection) steeringDirection = AddMarker(Owner(), "Steering Direction", 1);
        if (!velocityDirection) velocityDirection = AddMarker(Owner(), "Velocity Direction", -1);
        return;
    }
    const float forwardSpeed = glm::dot(body.Velocity(), body.Owner().Forward());
    velocityAngle = body.AngularVelocity().y * Sign(forwardSpeed) * kRadToDeg;
    // The marker's own rotation is the memory of this smoothing, so nothing else should turn it.
    // With steps of 0.02 s it closes a tenth of the gap each time. The target reaches its limit of
    // 45 degrees at a yaw rate of 135 degrees a second.
    const Quat turning = Slerp(velocityDirection->LocalRotation(),
                               AngleAxis(std::clamp(velocityAngle / 3, -45.0f, 45.0f), kUp), Time::FixedDelta() * 5);
    const Quat steered = AngleAxis(frontAxle->steerAngle, kUp);
    velocityDirection->SetLocalRotation(turning);
    steeringDirection->SetLocalRotation(steered);

    // Angle has no sign, so it is taken from the y parts: for a pure yaw within half a turn, y is
    // the sine of half the angle and grows with it.
    const float shortfall = Angle(turning, steered) * (steered.y > turning.y ? 1.0f : -1.0f);
    // A shortfall of 20 degrees at 10 m/s or more with a strength of 0.1 adds 20 * 10 / 5000 * 0.1
    // = 0.004 rad/s in a step. At a standstill nothing is added, and in reverse the sign flips.
    const float yawChange = shortfall * std::clamp(forwardSpeed, -10.0f, 10.0f) / 5000 * turnHelperStrength;
    body.AddRelativeTorque(kUp * yawChange, ForceMode::VelocityChange);
}

/// Yaws with the steering, and pushes a sliding car on and outwards so that the slide keeps its speed.
void Zolt_Stability::AssistDrift(Zolt_CarController& car, Rigidbody& body) {
    const auto direction = static_cast<float>(car.direction);
    body.AddRelativeTorque(kUp * car.steerInput_P * direction, ForceMode::Acceleration);
    if (!rearAxle) return;

    const float slide = SignedSquare(rearAxle->SidewaysSlipSum() / 2);
    // Ten times this square is clamped to 1, so the forward push is at its full share from an
    // average rear slip of about 0.32. With 0.2 it gets 0.4 of it: at a sideways average of 0.5
    // that makes 3500 * 0.25 * 0.4 = 350 N onwards, beside 250 N outwards.
    const float spin = SignedSquare(rearAxle->ForwardSlipSum() / 2);
    const Vec3 onwards = car.Owner().Forward() * (kDriftPush * std::abs(slide) * Clamp01(std::abs(10 * spin)));
    const Vec3 outwards = car.Owner().Right() * (kDriftSwing * slide);
    const Vec3 point = car.AeroDynamics() ? car.AeroDynamics()->COM()->Position() : Owner().Position();
    body.AddForceAtPosition((onwards + outwards) * direction, point);
}

// The quoted names are plain strings, so renaming a member in C++ leaves its registered name as it
// was. The axle lists go in through their getters, as no member holds them.
void Zolt_Stability::Describe(TypeBuilder<Zolt_Stability>& type) {
    using Self = Zolt_Stability;
    type.Base<Zolt_Component>()
        .Field("ABS", &Self::ABS)
        .Field("ESP", &Self::ESP)
        .Field("TCS", &Self::TCS)
        .Field("engageABSThreshold", &Self::engageABSThreshold)
        .Field("engageESPThreshold", &Self::engageESPThreshold)
        .Field("engageTCSThreshold", &Self::engageTCSThreshold)
        .Field("ABSIntensity", &Self::ABSIntensity)
        .Field("ESPIntensity", &Self::ESPIntensity)
        .Field("TCSIntensity", &Self::TCSIntensity)
        .Field("steeringHelper", &Self::steeringHelper)
        .Field("tractionHelper", &Self::tractionHelper)
        .Field("angularDragHelper", &Self::angularDragHelper)
        .Field("turnHelper", &Self::turnHelper)
        .Field("steerHelperStrength", &Self::steerHelperStrength)
        .Field("tractionHelperStrength", &Self::tractionHelperStrength)
        .Field("angularDragHelperStrength", &Self::angularDragHelperStrength)
        .Field("turnHelperStrength", &Self::turnHelperStrength)
        .Field("velocityDirection", &Self::velocityDirection)
        .Field("steeringDirection", &Self::steeringDirection)
        .State("AxleManager", &Self::AxleManager)
        .State("frontAxle", &Self::frontAxle)
        .State("rearAxle", &Self::rearAxle)
        .Property("poweredAxles", &Self::poweredAxles)
        .Property("steeringAxles", &Self::steeringAxles)
        .Property("brakedAxles", &Self::brakedAxles)
        .State("ABSEngaged", &Self::ABSEngaged)
        .State("ESPEngaged", &Self::ESPEngaged)
        .State("TCSEngaged", &Self::TCSEngaged)
        .State("velocityAngle", &Self::velocityAngle)
        .State("oldRotation", &Self::oldRotation)
        .State("angle", &Self::angle)
        .State("angularVelo", &Self::angularVelo);
}

// Switching by level is left to the Zolt_Lod here, whereas a wheel keeps running and changes only
// two of its own flags.
void Zolt_Stability::HearDetail(Zolt_Lod& lod) {
    lod.stability = *this;
    lod.SwitchWithLevel(*this);
}
