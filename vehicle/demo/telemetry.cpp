/*
 * Writes the figures of the player's car into text labels on every frame. OnFrame fetches the
 * active car and hands it to four Show methods, for the wheels, the driving aids, the drivetrain
 * and the inputs. They all go through Write, which skips a label that is not set, so a panel may
 * show any selection of them. The car is only read, and its values are taken afresh each time.
 */
#include "vehicle/demo/telemetry.h"

#include "engine/core/number_format.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/scene_manager.h"

using NumberFormat::F0;
using NumberFormat::F2;

namespace {

constexpr size_t kMostWheels = 4;

void Write(Ref<Text> label, std::string_view caption, std::string_view value) {
    // Assigning and appending in place lets the label reuse the memory of its text from frame to
    // frame. The views are needed only during the call, so a temporary string such as the one from
    // GearName may be passed.
    if (label) label->text.assign(caption).append(value);
}

void ShowWheel(const Zolt_Telemetry::WheelInfo& row, Zolt_WheelCollider& wheel) {
    // Dereferenced without a check, so the caller must have made sure that there is a physics
    // wheel, as ShowWheels does.
    const WheelCollider& physics = *wheel.WheelCollider();
    Write(row.wheelName, "Name: ", physics.Owner().Name());
    Write(row.RPM_Wheel, "RPM: ", F0(physics.Rpm()));
    Write(row.Torque_Wheel, "Torque: ", F0(physics.motorTorque));
    Write(row.Brake_Wheel, "Brake: ", F0(physics.brakeTorque));
    // Force and slip are kept by the car's own wheel component, while speed, torque, brake and
    // angle come from the physics wheel.
    Write(row.Force_Wheel, "Force: ", F0(wheel.bumpForce));
    Write(row.Angle_Wheel, "Angle: ", F0(physics.steerAngle));
    Write(row.Sideways_Wheel, "Slip_Sd: ", F2(wheel.wheelSlipAmountSideways));
    Write(row.Forward_Wheel, "Slip_Fwd: ", F2(wheel.wheelSlipAmountForward));
    const Ref<Collider> ground = wheel.wheelHit.collider;
    // A collider from the last hit counts only while the wheel is on the ground. Otherwise the
    // caption stands with nothing after it.
    Write(row.GroundHit_Wheel, "Hit: ", ground && physics.IsGrounded() ? ground->Owner().Name() : "");
}

std::string GearName(const Zolt_CarController& car) {
    // Tested before the shift, so a car in reverse shows R even while it changes gear.
    if (car.direction != 1) return "R";
    // Gears are counted from 0 in the car and from 1 on the label: currentGear 0 shows as 1, and 3
    // as 4.
    return car.shiftingNow ? "N" : std::to_string(car.currentGear + 1);
}

}  // namespace

void Zolt_Telemetry::OnFrame() {
    // Fetched on each frame because the active car can be swapped during play, as Zolt_Demo does.
    carController = Zolt_SceneManager::Instance()->activePlayerVehicle;
    // Without a car the labels keep their last text.
    if (!carController) return;
    ShowWheels(*carController);
    ShowAids(*carController);
    ShowDrivetrain(*carController);
    ShowInputs(*carController);
}

void Zolt_Telemetry::ShowWheels(Zolt_CarController& car) const {
    const auto& wheels = car.AllWheelColliders();
    // The smallest of the three counts wins, so neither list is read past its end: six wheels and
    // five rows fill four rows, and six wheels with two rows fill two.
    for (size_t i = 0; i < std::min({kMostWheels, wheels.size(), wheelInfos.size()}); ++i) {
        // A missing wheel is skipped without moving the others up, so row i belongs to wheel i.
        if (wheels[i] && wheels[i]->WheelCollider()) ShowWheel(wheelInfos[i], *wheels[i]);
    }
}

void Zolt_Telemetry::ShowAids(Zolt_CarController& car) const {
    // Takes a pointer to the flag instead of its value, so that the flag is read only after the
    // check that the car has a stability part at all.
    const auto state = [aids = car.Stability()](bool Zolt_Stability::*engaged) {
        if (!aids) return "Not Equipped";
        return *aids.*engaged ? "Engaged" : "Not Engaged";
    };
    Write(ABS, "ABS: ", state(&Zolt_Stability::ABSEngaged));
    Write(ESP, "ESP: ", state(&Zolt_Stability::ESPEngaged));
    Write(TCS, "TCS: ", state(&Zolt_Stability::TCSEngaged));
}

void Zolt_Telemetry::ShowDrivetrain(const Zolt_CarController& car) const {
    Write(wheelSpeed, "Wheel Speed Average: ", F0(car.wheelRPM2Speed));
    Write(physicalSpeed, "Physical Speed: ", F0(car.speed));
    Write(engineRPM, "Engine RPM: ", F0(car.engineRPM));
    Write(finalTorque, "Final Torque: ", F0(car.producedDifferentialTorque));
    Write(gear, "Gear: ", GearName(car));
    Write(controllable, "Controllable: ", car.canControl ? "True" : "False");
}

// The captions tell the two groups apart: _P is what the player asks for, and _V is what the
// vehicle applies. They can differ. With an automatic clutch and the car standing at idle,
// Zolt_Clutch reports 1 for the vehicle while the player's pedal is at 0.
void Zolt_Telemetry::ShowInputs(const Zolt_CarController& car) const {
    Write(throttle_P, "Player Throttle: ", F2(car.throttleInput_P));
    Write(steer_P, "Player Steer: ", F2(car.steerInput_P));
    Write(brake_P, "Player Brake: ", F2(car.brakeInput_P));
    Write(handbrake_P, "Player Handbrake: ", F2(car.handbrakeInput_P));
    Write(clutch_P, "Player Clutch: ", F2(car.clutchInput_P));
    Write(throttle_V, "Vehicle Throttle: ", F2(car.throttleInput_V));
    Write(steer_V, "Vehicle Steer: ", F2(car.steerInput_V));
    Write(brake_V, "Vehicle Brake: ", F2(car.brakeInput_V));
    Write(handbrake_V, "Vehicle Handbrake: ", F2(car.handbrakeInput_V));
    Write(clutch_V, "Vehicle Clutch: ", F2(car.clutchInput_V));
}

void Zolt_Telemetry::WheelInfo::Describe(TypeBuilder<WheelInfo>& type) {
    type.Field("wheelName", &WheelInfo::wheelName)
        .Field("RPM_Wheel", &WheelInfo::RPM_Wheel)
        .Field("Torque_Wheel", &WheelInfo::Torque_Wheel)
        .Field("Brake_Wheel", &WheelInfo::Brake_Wheel)
        .Field("Force_Wheel", &WheelInfo::Force_Wheel)
        .Field("Angle_Wheel", &WheelInfo::Angle_Wheel)
        .Field("Sideways_Wheel", &WheelInfo::Sideways_Wheel)
        .Field("Forward_Wheel", &WheelInfo::Forward_Wheel)
        .Field("GroundHit_Wheel", &WheelInfo::GroundHit_Wheel);
}

void Zolt_Telemetry::Describe(TypeBuilder<Zolt_Telemetry>& type) {
    using Self = Zolt_Telemetry;
    // Registered as state, unlike the labels, since OnFrame overwrites it with the active car on
    // every frame.
    type.State("carController", &Self::carController)
        .Field("wheelInfos", &Self::wheelInfos)
        .Field("ABS", &Self::ABS)
        .Field("ESP", &Self::ESP)
        .Field("TCS", &Self::TCS)
        .Field("wheelSpeed", &Self::wheelSpeed)
        .Field("physicalSpeed", &Self::physicalSpeed)
        .Field("engineRPM", &Self::engineRPM)
        .Field("gear", &Self::gear)
        .Field("finalTorque", &Self::finalTorque)
        .Field("controllable", &Self::controllable)
        .Field("throttle_P", &Self::throttle_P)
        .Field("steer_P", &Self::steer_P)
        .Field("brake_P", &Self::brake_P)
        .Field("handbrake_P", &Self::handbrake_P)
        .Field("clutch_P", &Self::clutch_P)
        .Field("throttle_V", &Self::throttle_V)
        .Field("steer_V", &Self::steer_V)
        .Field("brake_V", &Self::brake_V)
        .Field("handbrake_V", &Self::handbrake_V)
        .Field("clutch_V", &Self::clutch_V);
}
