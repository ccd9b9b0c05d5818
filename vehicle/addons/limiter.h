#pragma once

#include "vehicle/core/component.h"

/// Takes the engine's torque away above a speed, in km/h.
class Zolt_Limiter final : public Zolt_Component {
public:
    float speedLimit = 330;
    float reverseSpeedLimit = 45;
    bool limitingNow = false;

    void Reload() override { limitingNow = false; }

    static void Describe(TypeBuilder<Zolt_Limiter>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void OnPhysicsStep() override;
};
