#include "vehicle/core/behavior_type.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/car_input.h"

namespace {

using Preset = Zolt_BehaviorType;

/// Unlike `std::clamp`, this is safe with bounds that a settings file has the wrong way round.
void PullInto(float& value, float minimum, float maximum) {
    value = value < minimum ? minimum : std::min(value, maximum);
}

void Apply(const Preset& preset, Zolt_Stability& aids) {
    aids.ABS = preset.ABS;
    aids.ESP = preset.ESP;
    aids.TCS = preset.TCS;
    aids.steeringHelper = preset.steeringHelper;
    aids.tractionHelper = preset.tractionHelper;
    aids.angularDragHelper = preset.angularDragHelper;
    aids.turnHelper = preset.turnHelper;
    PullInto(aids.steerHelperStrength, preset.steeringHelperStrengthMinimum, preset.steeringHelperStrengthMaximum);
    PullInto(aids.tractionHelperStrength, preset.tractionHelperStrengthMinimum, preset.tractionHelperStrengthMaximum);
    PullInto(aids.angularDragHelperStrength, preset.angularDragHelperMinimum, preset.angularDragHelperMaximum);
    PullInto(aids.turnHelperStrength, preset.turnHelperStrengthMinimum, preset.turnHelperStrengthMaximum);
}

void Apply(const Preset& preset, Zolt_Input& input) {
    input.steeringCurve = preset.steeringCurve;
    input.steeringLimiter = preset.limitSteering;
    input.counterSteering = preset.counterSteering;
    PullInto(input.counterSteerFactor, preset.counterSteeringMinimum, preset.counterSteeringMaximum);
    input.ResetInputs();
}

void Apply(const Preset& preset, Zolt_WheelCollider& wheel) {
    wheel.driftMode = preset.driftMode;
    if (wheel.Owner().LocalPosition().z > 0) {
        wheel.SetFrictionCurvesForward(preset.forwardExtremumSlip_F, preset.forwardExtremumValue_F,
                                       preset.forwardAsymptoteSlip_F, preset.forwardAsymptoteValue_F);
        wheel.SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_F, preset.sidewaysExtremumValue_F,
                                        preset.sidewaysAsymptoteSlip_F, preset.sidewaysAsymptoteValue_F);
    } else {
        wheel.SetFrictionCurvesForward(preset.forwardExtremumSlip_R, preset.forwardExtremumValue_R,
                                       preset.forwardAsymptoteSlip_R, preset.forwardAsymptoteValue_R);
        wheel.SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_R, preset.sidewaysExtremumValue_R,
                                        preset.sidewaysAsymptoteSlip_R, preset.sidewaysAsymptoteValue_R);
    }
}

void Apply(const Preset& preset, Zolt_Axles& manager) {
    if (manager.Axles().size() < 2) return;
    for (const Ref<Zolt_Axle> axle : manager.Axles()) {
        axle->antirollForce = std::max(axle->antirollForce, preset.antiRollMinimum);
        PullInto(axle->steerSpeed, preset.steeringSpeedMinimum, preset.steeringSpeedMaximum);
        axle->ForEachWheel([&preset](Zolt_WheelCollider& wheel) { Apply(preset, wheel); });
    }
}

void Apply(const Preset& preset, Zolt_Gearbox& gearbox) {
    gearbox.shiftThreshold = preset.gearShiftingThreshold;
    PullInto(gearbox.shiftingTime, preset.gearShiftingDelayMinimum, preset.gearShiftingDelayMaximum);
}

}  // namespace

void Zolt_BehaviorType::ApplyTo(Zolt_CarController& car) const {
    if (car.Rigid()) car.Rigid()->SetAngularDrag(angularDrag);
    if (car.Stability()) Apply(*this, *car.Stability());
    if (car.Inputs()) Apply(*this, *car.Inputs());
    if (car.AxleManager()) Apply(*this, *car.AxleManager());
    if (car.Gearbox()) Apply(*this, *car.Gearbox());
    if (car.Differential()) car.Differential()->differentialType = differentialType;
}

void Zolt_BehaviorType::Describe(TypeBuilder<Zolt_BehaviorType>& type) {
    type.Field("behaviorName", &Preset::behaviorName)
        .Field("ABS", &Preset::ABS)
        .Field("ESP", &Preset::ESP)
        .Field("TCS", &Preset::TCS)
        .Field("steeringHelper", &Preset::steeringHelper)
        .Field("tractionHelper", &Preset::tractionHelper)
        .Field("turnHelper", &Preset::turnHelper)
        .Field("angularDragHelper", &Preset::angularDragHelper)
        .Field("driftMode", &Preset::driftMode)
        .Field("steeringCurve", &Preset::steeringCurve)
        .Field("steeringSensitivity", &Preset::steeringSensitivity)
        .Field("counterSteering", &Preset::counterSteering)
        .Field("limitSteering", &Preset::limitSteering)
        .Field("differentialType", &Preset::differentialType)
        .Field("counterSteeringMinimum", &Preset::counterSteeringMinimum)
        .Field("counterSteeringMaximum", &Preset::counterSteeringMaximum)
        .Field("steeringSpeedMinimum", &Preset::steeringSpeedMinimum)
        .Field("steeringSpeedMaximum", &Preset::steeringSpeedMaximum)
        .Field("steeringHelperStrengthMinimum", &Preset::steeringHelperStrengthMinimum)
        .Field("steeringHelperStrengthMaximum", &Preset::steeringHelperStrengthMaximum)
        .Field("tractionHelperStrengthMinimum", &Preset::tractionHelperStrengthMinimum)
        .Field("tractionHelperStrengthMaximum", &Preset::tractionHelperStrengthMaximum)
        .Field("turnHelperStrengthMinimum", &Preset::turnHelperStrengthMinimum)
        .Field("turnHelperStrengthMaximum", &Preset::turnHelperStrengthMaximum)
        .Field("angularDragHelperMinimum", &Preset::angularDragHelperMinimum)
        .Field("angularDragHelperMaximum", &Preset::angularDragHelperMaximum)
        .Field("angularDrag", &Preset::angularDrag)
        .Field("antiRollMinimum", &Preset::antiRollMinimum)
        .Field("gearShiftingThreshold", &Preset::gearShiftingThreshold)
        .Field("gearShiftingDelayMinimum", &Preset::gearShiftingDelayMinimum)
        .Field("gearShiftingDelayMaximum", &Preset::gearShiftingDelayMaximum)
        .Field("forwardExtremumSlip_F", &Preset::forwardExtremumSlip_F)
        .Field("forwardExtremumValue_F", &Preset::forwardExtremumValue_F)
        .Field("forwardAsymptoteSlip_F", &Preset::forwardAsymptoteSlip_F)
        .Field("forwardAsymptoteValue_F", &Preset::forwardAsymptoteValue_F)
        .Field("forwardExtremumSlip_R", &Preset::forwardExtremumSlip_R)
        .Field("forwardExtremumValue_R", &Preset::forwardExtremumValue_R)
        .Field("forwardAsymptoteSlip_R", &Preset::forwardAsymptoteSlip_R)
        .Field("forwardAsymptoteValue_R", &Preset::forwardAsymptoteValue_R)
        .Field("sidewaysExtremumSlip_F", &Preset::sidewaysExtremumSlip_F)
        .Field("sidewaysExtremumValue_F", &Preset::sidewaysExtremumValue_F)
        .Field("sidewaysAsymptoteSlip_F", &Preset::sidewaysAsymptoteSlip_F)
        .Field("sidewaysAsymptoteValue_F", &Preset::sidewaysAsymptoteValue_F)
        .Field("sidewaysExtremumSlip_R", &Preset::sidewaysExtremumSlip_R)
        .Field("sidewaysExtremumValue_R", &Preset::sidewaysExtremumValue_R)
        .Field("sidewaysAsymptoteSlip_R", &Preset::sidewaysAsymptoteSlip_R)
        .Field("sidewaysAsymptoteValue_R", &Preset::sidewaysAsymptoteValue_R);
}
