/*
 * Turns raw inputs into the pedal and steering values that the car works with. In the Input stage,
 * Step fetches the raw values, from the player's input manager or as another caller left them,
 * clamps them, and then shapes pedals and steering. The NotePlayerInputs stage copies the results
 * into the car's own fields. The raw values in inputs stay unshaped, so each step starts afresh
 * from them.
 */
#include "vehicle/input/car_input.h"

#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/behavior_type.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/input_manager.h"

namespace {

constexpr float kStandstill = 1;   ///< km/h.
constexpr float kWalkingPace = 5;  ///< km/h.
constexpr float kBrakeForReverse = 0.75f;

/// Back to first gear only once the pedal is let go: with it held, a car in reverse that still rolls forwards, as it
/// does down a slope until the engine takes it back, would shift to and fro.
void ReverseByBraking(Zolt_Gearbox& gearbox, const Zolt_CarController& car, float brake) {
    // Anything below three quarters of the pedal counts as let go. At 0.5 km/h a brake of 0.8 asks
    // for reverse; at -0.5 km/h in reverse, a brake of 0.2 goes back to first gear.
    const bool braking = brake >= kBrakeForReverse;
    if (car.speed <= kStandstill && braking) {
        if (!car.reversingNow) gearbox.ShiftReverse();
    } else if (car.speed >= -kStandstill && car.reversingNow && !braking) {
        gearbox.ShiftToGear(0);
    }
}

float MeanSidewaysSlip(const std::vector<Ref<Zolt_WheelCollider>>& wheels) {
    float sum = 0;
    for (const Ref<Zolt_WheelCollider> wheel : wheels) sum += wheel ? wheel->wheelSlipAmountSideways : 0;
    // An empty wheel reference adds no slip but still counts in the divisor.
    return wheels.empty() ? 0 : sum / static_cast<float>(wheels.size());
}

/// Once the slide has used up all the room, the wheels are turned into it whatever the driver asks.
float LimitedBySlide(float steering, float slide) {
    // A slide of 0.3 leaves steering between -0.7 and 0.7. At 1.5 the room is -0.5 and the result
    // is 0.5 towards the slide. The floor of -1 keeps stronger slides at full lock.
    const float room = std::max(1 - std::abs(slide), -1.0f);
    return room > 0 ? std::clamp(steering, -room, room) : Sign(slide) * -room;
}

}  // namespace

void Zolt_Input::RegisterWith(Zolt_CarController& car) {
    car.SetPart(*this);
    car.JoinStage(Zolt_Stage::Input, *this);
    car.JoinStage(Zolt_Stage::NotePlayerInputs, *this);
}

void Zolt_Input::StepIn(Zolt_Stage stage, Zolt_CarController& car) {
    // The other stage joined is NotePlayerInputs, which the rest of this method serves.
    if (stage == Zolt_Stage::Input) return Step(car);
    if (!car.canControl) {
        // A car out of the player's control gets zeros instead of the last values, or it would
        // drive on with the pedals as they were. The handbrake alone may be held on.
        car.throttleInput_P = car.brakeInput_P = car.steerInput_P = car.clutchInput_P = car.nosInput_P = 0;
        car.handbrakeInput_P = applyHandBrakeOnDisable ? 1 : 0;
        return;
    }
    car.throttleInput_P = throttleInput;
    car.brakeInput_P = brakeInput;
    car.steerInput_P = steerInput;
    car.handbrakeInput_P = handbrakeInput;
    car.clutchInput_P = clutchInput;
    car.nosInput_P = nosInput;
}

void Zolt_Input::ApplyBehavior(const Zolt_BehaviorType& preset) {
    steeringCurve = preset.steeringCurve;
    steeringLimiter = preset.limitSteering;
    counterSteering = preset.counterSteering;
    Zolt_BehaviorType::PullInto(counterSteerFactor, preset.counterSteeringMinimum, preset.counterSteeringMaximum);
    // Drops what was shaped under the old preset. It clears overriding inputs too, though
    // overridePlayerInputs stays set.
    ResetInputs();
}

void Zolt_Input::OnCreate() {
    Zolt_Component::OnCreate();
    ListenToCommands();
}

void Zolt_Input::OverrideInputs(const Zolt_Inputs& overridedInputs) {
    // Kept and used again in each step until replaced or cleared, because the flag stops
    // FetchInputs from reading the player's inputs.
    inputs = overridedInputs;
    overridePlayerInputs = true;
}

void Zolt_Input::ResetInputs() {
    inputs.Clear();
    throttleInput = steerInput = brakeInput = handbrakeInput = clutchInput = nosInput = steerInputCounter = 0;
}

bool Zolt_Input::PlayerIsDriving() {
    return IsActiveAndEnabled() && CarController()->canControl && !CarController()->externalControl;
}

void Zolt_Input::Step(Zolt_CarController& car) {
    FetchInputs(car);
    // With this set, the clamped values stand as they are: no reversing by brake, no
    // counter-steering, no limits.
    if (overrideExternalInputs) return;
    ShapePedals(car);
    ShapeSteering(car);
}

void Zolt_Input::FetchInputs(const Zolt_CarController& car) {
    // When control changes hands, the previous driver's pedals must not carry over. When the
    // player is not driving, nothing below refills inputs, so they stay cleared until someone sets
    // them.
    if (car.canControl != oldCanControl || car.externalControl != oldExternalControl) inputs.Clear();
    oldCanControl = car.canControl;
    oldExternalControl = car.externalControl;
    if (!overridePlayerInputs && PlayerIsDriving()) inputs = Zolt_InputManager::Instance()->inputs;

    throttleInput = Clamp01(inputs.throttleInput);
    brakeInput = Clamp01(inputs.brakeInput);
    steerInput = std::clamp(inputs.steerInput, -1.0f, 1.0f);
    handbrakeInput = Clamp01(inputs.handbrakeInput);
    clutchInput = Clamp01(inputs.clutchInput);
    nosInput = Clamp01(inputs.nosInput);
}

void Zolt_Input::ShapePedals(Zolt_CarController& car) {
    Zolt_Gearbox* gearbox = car.Gearbox().Get();
    // Automatic_DNRP does not count here, as its selector chooses reverse instead of the brake
    // pedal. A car without a gearbox counts as automatic but is never shifted.
    const bool automatic = !gearbox || gearbox->transmissionType == Zolt_Gearbox::TransmissionType::Automatic;
    if (autoReverse && automatic && gearbox) ReverseByBraking(*gearbox, car, inputs.brakeInput);
    if (cutThrottleWhenShifting && car.shiftingNow) throttleInput = 0;
    // Not until reverse is in: the brake holds the car while the gearbox shifts, or it would roll off down a slope and
    // the gearbox would hunt between drive and reverse.
    if (inverseThrottleBrakeOnReverse && automatic && car.reversingNow && !car.shiftingNow) {
        // Both come from inputs, so the first assignment cannot spoil the second. A brake pedal at
        // 0.8 with no throttle gives throttle 0.8 and brake 0.
        throttleInput = inputs.brakeInput;
        brakeInput = inputs.throttleInput;
    }
}

void Zolt_Input::ShapeSteering(Zolt_CarController& car) {
    if (counterSteering) {
        const Ref<Zolt_Axle> front = car.FrontAxle();
        // Half the sum is the mean of two front wheels. A sum of 0.6 with a factor of 0.5 gives
        // 0.15.
        steerInputCounter = front ? std::clamp(front->SidewaysSlipSum() / 2 * counterSteerFactor, -1.0f, 1.0f) : 0;
        // The correction gets just the range that the driver leaves, so the total stays within -1
        // to 1. Steering of 0.5 with a counter of 0.15 gives 0.575, and at full lock nothing is
        // added.
        steerInput += steerInputCounter * (1 - std::abs(steerInput));
    }
    if (steeringLimiter) {
        // Leaves the whole method, so below walking pace the limiter and the curve are both passed
        // over.
        if (car.absoluteSpeed() < kWalkingPace) return;
        steerInput = LimitedBySlide(steerInput, MeanSidewaysSlip(car.AllWheelColliders()));
    }
    // A curve without keys means no scaling by speed.
    if (!steeringCurve.keys.empty()) steerInput *= steeringCurve.Evaluate(car.absoluteSpeed());
}

void Zolt_Input::Describe(TypeBuilder<Zolt_Input>& type) {
    using Self = Zolt_Input;
    // The last entry is a second name for overridePlayerInputs: both reach the same member.
    type.Base<Zolt_Component>()
        .Field("overridePlayerInputs", &Self::overridePlayerInputs)
        .Field("overrideExternalInputs", &Self::overrideExternalInputs)
        .Field("steeringCurve", &Self::steeringCurve)
        .Field("steeringLimiter", &Self::steeringLimiter)
        .Field("counterSteering", &Self::counterSteering)
        .Field("counterSteerFactor", &Self::counterSteerFactor)
        .Field("autoReverse", &Self::autoReverse)
        .Field("inverseThrottleBrakeOnReverse", &Self::inverseThrottleBrakeOnReverse)
        .Field("cutThrottleWhenShifting", &Self::cutThrottleWhenShifting)
        .Field("applyBrakeOnDisable", &Self::applyBrakeOnDisable)
        .Field("applyHandBrakeOnDisable", &Self::applyHandBrakeOnDisable)
        .State("inputs", &Self::inputs)
        .State("throttleInput", &Self::throttleInput)
        .State("steerInput", &Self::steerInput)
        .State("brakeInput", &Self::brakeInput)
        .State("handbrakeInput", &Self::handbrakeInput)
        .State("clutchInput", &Self::clutchInput)
        .State("nosInput", &Self::nosInput)
        .State("steerInputCounter", &Self::steerInputCounter)
        .State("oldCanControl", &Self::oldCanControl)
        .State("oldExternalControl", &Self::oldExternalControl)
        .State("overrideInternalInputs", &Self::overridePlayerInputs);
}
