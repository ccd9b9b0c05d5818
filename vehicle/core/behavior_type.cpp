/*
 * Hands a driving preset to a car and describes the preset's fields by name. The car controller
 * calls `ApplyTo` once a physics step has passed; it sets the body's angular drag itself and
 * leaves the rest to the parts, each of which takes its own share in `ApplyBehavior`. The preset
 * is only read, so one preset can serve several cars.
 */
#include "vehicle/core/behavior_type.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/core/car_controller.h"

void Zolt_BehaviorType::ApplyTo(Zolt_CarController& car) const {
    // Angular drag belongs to the rigid body and not to a part, so it is set here. A car without a
    // body still has its parts set up below.
    if (car.Rigid()) car.Rigid()->SetAngularDrag(angularDrag);
    // A braced list needs one element type, so `FindPart` has to return the same pointer type for
    // each of these. A new kind of part that overrides `ApplyBehavior` hears of presets only once
    // it is added here.
    for (Zolt_Component* part : {car.FindPart<Zolt_Stability>(), car.FindPart<Zolt_Input>(), car.FindPart<Zolt_Axles>(),
                                 car.FindPart<Zolt_Gearbox>(), car.FindPart<Zolt_Differential>()}) {
        // A part that the car lacks is null and skipped; one without an override runs the empty
        // base method.
        if (part) part->ApplyBehavior(*this);
    }
}

void Zolt_BehaviorType::Describe(TypeBuilder<Zolt_BehaviorType>& type) {
    using Preset = Zolt_BehaviorType;
    // The names are written out by hand, so a renamed member keeps its old name here until the
    // string changes, and a new member needs a line of its own. Each bound of a pair is a separate
    // field and their order isn't checked here. `PullInto` settles reversed bounds: with minimum 2
    // and maximum 0.5, a value of 1 becomes 2 and a value of 3 becomes 0.5.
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
