#pragma once

#include "engine/core/curve.h"
#include "vehicle/core/differential_type.h"

class Zolt_CarController;

/// A driving preset. A car's own value that lies outside a minimum and maximum pair is pulled to the nearer bound.
struct Zolt_BehaviorType {
    std::string behaviorName;

    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool turnHelper = false;
    bool angularDragHelper = false;
    bool driftMode = false;

    Curve steeringCurve;  ///< Share of full lock by km/h.
    float steeringSensitivity = 1;
    bool counterSteering = true;
    bool limitSteering = true;
    Zolt_DifferentialType differentialType = Zolt_DifferentialType::Limited;

    float counterSteeringMinimum = 0;
    float counterSteeringMaximum = 1;
    float steeringSpeedMinimum = 0.5f;
    float steeringSpeedMaximum = 2;
    float steeringHelperStrengthMinimum = 0;
    float steeringHelperStrengthMaximum = 1;
    float tractionHelperStrengthMinimum = 0;
    float tractionHelperStrengthMaximum = 1;
    float turnHelperStrengthMinimum = 0;
    float turnHelperStrengthMaximum = 1;
    float angularDragHelperMinimum = 0;
    float angularDragHelperMaximum = 1;

    float angularDrag = 0.25f;
    float antiRollMinimum = 500;
    float gearShiftingThreshold = 0.8f;
    float gearShiftingDelayMinimum = 0.1f;
    float gearShiftingDelayMaximum = 0.5f;

    // The tyres' friction curves: `_F` for the front wheels, `_R` for the rear.
    float forwardExtremumSlip_F = 0.4f;
    float forwardExtremumValue_F = 1;
    float forwardAsymptoteSlip_F = 0.8f;
    float forwardAsymptoteValue_F = 0.5f;
    float forwardExtremumSlip_R = 0.4f;
    float forwardExtremumValue_R = 1;
    float forwardAsymptoteSlip_R = 0.8f;
    float forwardAsymptoteValue_R = 0.5f;
    float sidewaysExtremumSlip_F = 0.2f;
    float sidewaysExtremumValue_F = 1;
    float sidewaysAsymptoteSlip_F = 0.5f;
    float sidewaysAsymptoteValue_F = 0.75f;
    float sidewaysExtremumSlip_R = 0.2f;
    float sidewaysExtremumValue_R = 1;
    float sidewaysAsymptoteSlip_R = 0.5f;
    float sidewaysAsymptoteValue_R = 0.75f;

    /// Copies the preset into the parts that the car has.
    void ApplyTo(Zolt_CarController& car) const;
    /// Pulls `value` into a minimum and maximum pair. Unlike `std::clamp`, this is safe with bounds that a settings
    /// file has the wrong way round.
    static void PullInto(float& value, float minimum, float maximum) {
        value = value < minimum ? minimum : std::min(value, maximum);
    }

    static void Describe(TypeBuilder<Zolt_BehaviorType>& type);
};
