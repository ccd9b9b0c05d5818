/*
 * Passes the driver's inputs and the drivetrain's torque on to pairs of wheels, and sums up a
 * car's axles for the rest of the car. An axle takes part in two stages of the car's step: the
 * first copies inputs and ground contact, the second steers, resists roll, drives and brakes.
 * Motor torque has to arrive through ReceiveOutput before that second stage, which scales it in
 * place. The manager's queries go through Axles(), which drops dead entries and refills an empty
 * list, so any of them can alter the list.
 */
#include "vehicle/chassis/axle.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/behavior_type.h"
#include "vehicle/core/car_controller.h"

namespace {

constexpr float kSteerRate = 150;  ///< Degrees a second.
// Handbrake input below this is not passed to the wheels.
constexpr float kHandbrakeSlack = 0.2f;

bool TouchesGround(Zolt_WheelCollider& wheel) { return wheel.IsWorking() && wheel.WheelCollider()->IsGrounded(); }

// Checks the hit stored in the wheel, since Travel computes from that hit's point.
bool BearsLoad(Ref<Zolt_WheelCollider> wheel) { return wheel && wheel->IsWorking() && wheel->wheelHit.collider; }

/// How far a grounded wheel's suspension is extended, from 0 to 1.
float Travel(Zolt_WheelCollider& wheel) {
    // Measures along the wheel's own up axis. With a radius of 0.35, a suspension distance of 0.2
    // and a drop of 0.45, the result is (0.45 - 0.35) / 0.2 = 0.5. A suspension without travel
    // gives 0 instead of a division by zero.
    const WheelCollider& suspension = *wheel.WheelCollider();
    const float drop = glm::dot(wheel.Owner().Position() - wheel.wheelHit.point, wheel.Owner().Up());
    return suspension.suspensionDistance > 0 ? (drop - suspension.radius) / suspension.suspensionDistance : 0;
}

}  // namespace

void Zolt_Axle::RegisterWith(Zolt_CarController& car) {
    if (const Ref<Zolt_Axles> manager = car.AxleManager()) {
        manager->Add(*this);
        car.JoinStage(Zolt_Stage::AxleInputs, *this);
        car.JoinStage(Zolt_Stage::Axles, *this);
    } else {
        // Without a manager the axle joins no stage, so it switches itself off.
        SetEnabled(false);
    }
}

void Zolt_Axle::StepIn(Zolt_Stage stage, Zolt_CarController& car) {
    if (stage == Zolt_Stage::AxleInputs) TakeInputs(car);
    if (stage == Zolt_Stage::Axles) Step(car);
}

// The grip factor returns to 1, its neutral value, not to 0. isGrounded is left for the next
// TakeInputs to refresh.
void Zolt_Axle::Reload() {
    throttleInput = brakeInput = steerInput = handbrakeInput = steerAngle = 0;
    tractionHelpedSidewaysStiffness = 1;
    producedMotorTorqueNM_Left = producedMotorTorqueNM_Right = producedBrakeTorqueNM = producedHandbrakeTorqueNM = 0;
}

// Overwrites the last step's values, which Drive has already multiplied. It has to run before each
// Step: with a factor of 0.5, torque that is not renewed would go from 400 to 200 and then to 100.
void Zolt_Axle::ReceiveOutput(float left, float right) {
    producedMotorTorqueNM_Left = left;
    producedMotorTorqueNM_Right = right;
}

float Zolt_Axle::SidewaysSlipSum() const {
    float sum = 0;
    ForEachWheel([&sum](const Zolt_WheelCollider& wheel) { sum += wheel.wheelSlipAmountSideways; });
    return sum;
}

float Zolt_Axle::ForwardSlipSum() const {
    float sum = 0;
    ForEachWheel([&sum](const Zolt_WheelCollider& wheel) { sum += wheel.wheelSlipAmountForward; });
    return sum;
}

void Zolt_Axle::TakeInputs(const Zolt_CarController& car) {
    throttleInput = car.throttleInput_P;
    steerInput = car.steerInput_P;
    brakeInput = car.brakeInput_P;
    handbrakeInput = car.handbrakeInput_P;
    // Contact is refreshed only when both sides have a wheel; otherwise isGrounded keeps its
    // value.
    if (leftWheelCollider && rightWheelCollider) {
        isGrounded = TouchesGround(*leftWheelCollider) || TouchesGround(*rightWheelCollider);
    }
}

void Zolt_Axle::Step(Zolt_CarController& car) {
    // Set again in every step, so a wheel that was swapped in knows its axle before it gets any
    // command.
    ForEachWheel([this](Zolt_WheelCollider& wheel) { wheel.connectedAxle = this; });
    Steer();
    ResistRoll(car);
    Drive();
    Brake(car);
}

void Zolt_Axle::Steer() {
    // At a steerSpeed of 1, full lock of 40 degrees takes about 0.27 seconds. The angle follows
    // the input even on an axle that does not steer. The multiplier affects only what the wheels
    // receive, so steerAngle stays unscaled for those who read it.
    steerAngle = MoveTowards(steerAngle, steerInput * maxSteerAngle, Time::FixedDelta() * steerSpeed * kSteerRate);
    if (isSteer) ForEachWheel([this](Zolt_WheelCollider& wheel) { wheel.ApplySteering(steerMultiplier * steerAngle); });
}

void Zolt_Axle::Drive() {
    // Scaled before the isPower check, so the stored torques include the factor on every axle, but
    // only a powered one hands them to its wheels.
    producedMotorTorqueNM_Left *= powerMultiplier;
    producedMotorTorqueNM_Right *= powerMultiplier;
    if (!isPower) return;
    if (leftWheelCollider) leftWheelCollider->AddMotorTorque(producedMotorTorqueNM_Left);
    if (rightWheelCollider) rightWheelCollider->AddMotorTorque(producedMotorTorqueNM_Right);
}

void Zolt_Axle::Brake(Zolt_CarController& car) {
    // These are whole-axle values, halved for each wheel below. Half the pedal with the defaults
    // gives 1750, or 875 a wheel.
    producedBrakeTorqueNM = brakeInput * maxBrakeTorque * brakeMultiplier;
    producedHandbrakeTorqueNM = handbrakeInput * maxBrakeTorque * handbrakeMultiplier;
    const bool parked = car.IsParked();

    if (isBrake) {
        // A parked car gets the full torque, whatever the pedal and the multiplier say.
        if (parked) producedBrakeTorqueNM = maxBrakeTorque;
        ForEachWheel([this](Zolt_WheelCollider& wheel) { wheel.AddBrakeTorque(producedBrakeTorqueNM * 0.5f); });
    }
    // Parking raises the handbrake torque only if the lever is past the slack. Below it the
    // computed torque stays in the field but reaches no wheel.
    if (isHandbrake && handbrakeInput >= kHandbrakeSlack) {
        if (parked) producedHandbrakeTorqueNM = maxBrakeTorque;
        ForEachWheel([this](Zolt_WheelCollider& wheel) { wheel.AddHandbrakeTorque(producedHandbrakeTorqueNM * 0.5f); });
    }
}

// Both wheels must be loaded, because the comparison needs a contact point on each side.
void Zolt_Axle::ResistRoll(Zolt_CarController& car) {
    if (!BearsLoad(leftWheelCollider) || !BearsLoad(rightWheelCollider)) return;
    // If the left suspension is extended by half its travel more than the right, the default gives
    // 0.5 * 500 = 250 newtons: down on the body at the left wheel, up at the right one. The pair
    // is equal and opposite, so it turns the body against the roll with next to no net push.
    const float force = (Travel(*leftWheelCollider) - Travel(*rightWheelCollider)) * antirollForce;
    const SceneObject& left = leftWheelCollider->Owner();
    const SceneObject& right = rightWheelCollider->Owner();
    Rigidbody& body = *car.Rigid();
    body.AddForceAtPosition(left.Up() * -force, left.Position());
    body.AddForceAtPosition(right.Up() * force, right.Position());
}

void Zolt_Axle::Describe(TypeBuilder<Zolt_Axle>& type) {
    using Self = Zolt_Axle;
    type.Base<Zolt_Component>()
        .Field("leftWheelModel", &Self::leftWheelModel)
        .Field("rightWheelModel", &Self::rightWheelModel)
        .Field("leftWheelCollider", &Self::leftWheelCollider)
        .Field("rightWheelCollider", &Self::rightWheelCollider)
        .Field("antirollForce", &Self::antirollForce)
        .Field("isPower", &Self::isPower)
        .Field("isSteer", &Self::isSteer)
        .Field("isBrake", &Self::isBrake)
        .Field("isHandbrake", &Self::isHandbrake)
        .Field("powerMultiplier", &Self::powerMultiplier)
        .Field("steerMultiplier", &Self::steerMultiplier)
        .Field("brakeMultiplier", &Self::brakeMultiplier)
        .Field("handbrakeMultiplier", &Self::handbrakeMultiplier)
        .Field("steerSpeed", &Self::steerSpeed)
        .Field("maxBrakeTorque", &Self::maxBrakeTorque)
        .Field("maxSteerAngle", &Self::maxSteerAngle)
        .State("throttleInput", &Self::throttleInput)
        .State("brakeInput", &Self::brakeInput)
        .State("steerInput", &Self::steerInput)
        .State("handbrakeInput", &Self::handbrakeInput)
        .State("steerAngle", &Self::steerAngle)
        .State("isGrounded", &Self::isGrounded)
        .State("tractionHelpedSidewaysStiffness", &Self::tractionHelpedSidewaysStiffness)
        .State("producedMotorTorqueNM_Left", &Self::producedMotorTorqueNM_Left)
        .State("producedMotorTorqueNM_Right", &Self::producedMotorTorqueNM_Right)
        .State("producedBrakeTorqueNM", &Self::producedBrakeTorqueNM)
        .State("producedHandbrakeTorqueNM", &Self::producedHandbrakeTorqueNM);
}

void Zolt_Axles::RegisterWith(Zolt_CarController& car) { car.SetPart(*this); }

// Inactive axles are found too. The result refers to the member itself, so adding an axle while
// walking it can invalidate the walk.
const std::vector<Ref<Zolt_Axle>>& Zolt_Axles::Axles() {
    std::erase_if(axles_, [](Ref<Zolt_Axle> axle) { return !axle; });
    if (axles_.empty()) axles_ = Owner().GetAllInChildren<Zolt_Axle>(Include::Inactive);
    return axles_;
}

void Zolt_Axles::Add(Zolt_Axle& axle) {
    // Calling Axles() first may refill the list from the children and so already include this
    // axle; the count then prevents a second entry.
    if (std::ranges::count(Axles(), Ref(axle)) == 0) axles_.emplace_back(axle);
}

void Zolt_Axles::Describe(TypeBuilder<Zolt_Axles>& type) {
    type.Base<Zolt_Component>().Property("Axles", &Zolt_Axles::Axles);
}

void Zolt_Axles::ApplyBehavior(const Zolt_BehaviorType& preset) {
    if (Axles().size() < 2) return;
    for (const Ref<Zolt_Axle> axle : Axles()) {
        // Raises only: an axle that is already above the minimum keeps its own value.
        axle->antirollForce = std::max(axle->antirollForce, preset.antiRollMinimum);
        Zolt_BehaviorType::PullInto(axle->steerSpeed, preset.steeringSpeedMinimum, preset.steeringSpeedMaximum);
        axle->ForEachWheel([&preset](Zolt_WheelCollider& wheel) { wheel.ApplyBehavior(preset); });
    }
}

void Zolt_Axles::Collect(Role role, std::vector<Ref<Zolt_Axle>>& axles) {
    // Indexed by the role's number, so the order here must match the Role enumeration. Matches are
    // appended to the caller's list, which is not cleared first.
    static constexpr std::array kRoles{&Zolt_Axle::isPower, &Zolt_Axle::isBrake, &Zolt_Axle::isSteer,
                                       &Zolt_Axle::isHandbrake};
    for (const Ref<Zolt_Axle> axle : Axles()) {
        if (*axle.*kRoles[static_cast<size_t>(role)]) axles.push_back(axle);
    }
}

namespace {

/// Calls `visit` with each axle that has that role, in the manager's order, and returns their number.
template <class Visit>
size_t ForEachAxleThat(const std::vector<Ref<Zolt_Axle>>& axles, bool Zolt_Axle::*role, const Visit& visit) {
    size_t count = 0;
    for (const Ref<Zolt_Axle>& handle : axles) {
        const Zolt_Axle* axle = handle.Get();
        if (!axle || !(axle->*role)) continue;
        visit(*axle);
        ++count;
    }
    return count;
}

float Average(const std::vector<Ref<Zolt_Axle>>& axles, bool Zolt_Axle::*role, float Zolt_Axle::*input) {
    float sum = 0;
    const size_t count = ForEachAxleThat(axles, role, [&](const Zolt_Axle& axle) { sum += axle.*input; });
    // With no matching axle this is 0 / 1 = 0 rather than a NaN. Two axles at 0.5 and 1 give 0.75.
    return sum / static_cast<float>(std::clamp<size_t>(count, 1, 20));
}

}  // namespace

IZolt_AxleSet::Inputs Zolt_Axles::AverageInputs() {
    const std::vector<Ref<Zolt_Axle>>& axles = Axles();
    Inputs inputs{
        .throttle = Average(axles, &Zolt_Axle::isPower, &Zolt_Axle::throttleInput),
        .brake = Average(axles, &Zolt_Axle::isBrake, &Zolt_Axle::brakeInput),
        .steer = Average(axles, &Zolt_Axle::isSteer, &Zolt_Axle::steerInput),
        .handbrake = Average(axles, &Zolt_Axle::isHandbrake, &Zolt_Axle::handbrakeInput),
    };
    // Outermost returns null for fewer than two axles, and then hasFront and the angle keep their
    // defaults.
    if (const Ref<Zolt_Axle> front = Outermost(1)) {
        inputs.hasFront = true;
        inputs.frontSteerAngle = front->steerAngle;
    }
    return inputs;
}

IZolt_AxleSet::Wheel Zolt_Axles::AverageDrivenWheel() {
    Wheel sum;
    const size_t driven = ForEachAxleThat(Axles(), &Zolt_Axle::isPower, [&sum](const Zolt_Axle& axle) {
        axle.ForEachWheel([&sum](Zolt_WheelCollider& wheel) {
            if (!wheel.IsWorking()) return;
            // Absolute values keep wheels that spin in opposite directions from cancelling out.
            sum.rpm += std::abs(wheel.WheelCollider()->Rpm());
            sum.radius += wheel.WheelCollider()->radius;
        });
    });
    // Two wheels are counted for each driven axle, whether or not both are working. One driven
    // axle with wheels at 400 and 600 rpm and radii of 0.35 gives 1000 / 2 = 500 rpm and 0.7 / 2 =
    // 0.35. Sums near zero are returned undivided.
    const auto count = static_cast<float>(std::clamp<size_t>(driven * 2, 1, 40));
    return {sum.rpm > 0.1f ? sum.rpm / count : sum.rpm, sum.radius >= 0.1f ? sum.radius / count : sum.radius};
}

// Reflects the contacts stored by the last TakeInputs and does not query the wheels again.
bool Zolt_Axles::AnyGrounded() {
    return std::ranges::any_of(Axles(), [](Ref<Zolt_Axle> axle) { return axle->isGrounded; });
}

Ref<Zolt_Axle> Zolt_Axles::Outermost(float towardsZ) {
    if (Axles().size() < 2) return nullptr;
    Ref<Zolt_Axle> outermost;
    float farthest = -INFINITY;
    for (const Ref<Zolt_Axle> axle : Axles()) {
        if (!axle->leftWheelCollider) continue;
        // The factor's sign picks the end: with axles at z = 1.4 and -1.3, a factor of 1 finds the
        // first and -1 finds the second. On a tie the later axle wins. Positions are local to each
        // wheel's parent, so those parents should line up.
        const float reach = axle->leftWheelCollider->Owner().LocalPosition().z * towardsZ;
        if (reach < farthest) continue;
        farthest = reach;
        outermost = axle;
    }
    return outermost;
}
