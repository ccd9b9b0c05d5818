/*
 * Turns a cabin control by an input value: the base scales it once a frame, and the subclasses
 * differ only in the value they return.
 */
#pragma once

#include "vehicle/cabin/hinged_part.h"

/// Follows one of the car's inputs without delay.
class Zolt_InteriorPedal : public Zolt_HingedPart {
public:
    float maxAngle = -15;

    /// From 0 to 1.
    virtual float InputValue() = 0;

    static void Describe(TypeBuilder<Zolt_InteriorPedal>& type);

private:
    // Half input with the default travel gives 0.5 * -15 = -7.5, and no input gives 0.
    void OnFrame() override { TurnTo(InputValue() * maxAngle); }
};

class Zolt_InteriorThrottlePedal final : public Zolt_InteriorPedal {
public:
    float InputValue() override;
};

class Zolt_InteriorBrakePedal final : public Zolt_InteriorPedal {
public:
    float InputValue() override;
};

class Zolt_InteriorClutchPedal final : public Zolt_InteriorPedal {
public:
    float InputValue() override;
};

class Zolt_InteriorManualHandbrake final : public Zolt_InteriorPedal {
public:
    float InputValue() override;
};
