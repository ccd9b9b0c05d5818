#pragma once

#include "vehicle/core/component.h"

class Text;

/// Writes the state of the player's car into labels, any of which may be left out.
class Zolt_Telemetry final : public Zolt_GenericComponent {
public:
    struct WheelInfo {
        Ref<Text> wheelName, RPM_Wheel, Torque_Wheel, Brake_Wheel, Force_Wheel, Angle_Wheel;
        Ref<Text> Sideways_Wheel, Forward_Wheel, GroundHit_Wheel;

        static void Describe(TypeBuilder<WheelInfo>& type);
    };

    Ref<Zolt_CarController> carController;
    /// At most four are filled.
    std::vector<WheelInfo> wheelInfos;
    Ref<Text> ABS, ESP, TCS, wheelSpeed, physicalSpeed, engineRPM, gear, finalTorque, controllable;
    Ref<Text> throttle_P, steer_P, brake_P, handbrake_P, clutch_P;
    Ref<Text> throttle_V, steer_V, brake_V, handbrake_V, clutch_V;

    static void Describe(TypeBuilder<Zolt_Telemetry>& type);

private:
    void OnFrame() override;

    void ShowWheels(Zolt_CarController& car) const;
    void ShowAids(Zolt_CarController& car) const;
    void ShowDrivetrain(const Zolt_CarController& car) const;
    void ShowInputs(const Zolt_CarController& car) const;
};
