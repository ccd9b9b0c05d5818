#pragma once

#include "vehicle/core/component.h"

class ConfigurableJoint;

/// A seat that slides and rises from where it was placed. Limits are metres, and settings run from 0 to 1.
class Zolt_DriverSeat final : public Zolt_Component {
public:
    Ref<ConfigurableJoint> joint;  ///< Only a seat that is a body of its own has one.
    float heightLimit = 0.2f;
    float heightValue = 0.5f;
    float forwardLimit = 0.2f;
    float backLimit = 0.2f;
    float verticalValue = 0.5f;  ///< 0 is fully back and 1 fully forward.

    float Height() const { return heightValue; }
    void SetHeight(float height) { heightValue = Clamp01(height); }
    float Forward() const { return verticalValue; }
    void SetForward(float forward) { verticalValue = Clamp01(forward); }

    /// From where it was placed to where its settings put it.
    Vec3 Offset() const;

    static void Describe(TypeBuilder<Zolt_DriverSeat>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Vec3 initialPosition_;
    Vec3 initialJoinAnchor_;
};
