#pragma once

#include <deque>

#include "content/cars/car_finish.h"

/// The names of a car's objects; "A/B" is a child of "A".
namespace CarPartNames {

inline constexpr const char* kShell = "Body";
inline constexpr const char* kCabin = "Cabin";
inline constexpr const char* kBootLid = "Boot Lid";
inline constexpr const char* kFrontBumper = "Front Bumper";
inline constexpr const char* kRearBumper = "Rear Bumper";
inline constexpr std::array kWipers{"Wiper Left", "Wiper Right"};
/// Wheels and doors, in the order of `CarBody`.
inline constexpr std::array kCorners{"FL", "FR", "RL", "RR"};

inline constexpr const char* kHeadLamps = "Head Lamps";
inline constexpr const char* kTailLamps = "Tail Lamps";
inline constexpr const char* kReverseLamps = "Reverse Lamps";
inline constexpr const char* kLeftIndicators = "Left Indicators";
inline constexpr const char* kRightIndicators = "Right Indicators";

inline constexpr const char* kDriverSeat = "Cabin/Driver Seat";
inline constexpr const char* kSteeringWheel = "Cabin/Steering Wheel";
inline constexpr const char* kSpeedNeedle = "Cabin/Speed Needle";
inline constexpr const char* kRevNeedle = "Cabin/Rev Needle";
inline constexpr const char* kFuelNeedle = "Cabin/Fuel Needle";
inline constexpr const char* kThrottlePedal = "Cabin/Throttle Pedal";
inline constexpr const char* kBrakePedal = "Cabin/Brake Pedal";
inline constexpr const char* kClutchPedal = "Cabin/Clutch Pedal";
inline constexpr const char* kIndicatorStalk = "Cabin/Indicator Stalk";
inline constexpr const char* kWiperStalk = "Cabin/Wiper Stalk";
inline constexpr const char* kUpPaddle = "Cabin/Up Paddle";
inline constexpr const char* kDownPaddle = "Cabin/Down Paddle";
inline constexpr const char* kGearLever = "Cabin/Gear Lever";
inline constexpr const char* kHandbrake = "Cabin/Handbrake";
inline constexpr const char* kRearViewMirror = "Cabin/Rear View Mirror";

inline std::string Door(int index) { return std::string("Door ") + kCorners.at(index); }
inline std::string DoorHandle(int index) { return Door(index) + "/Handle"; }
inline std::string DoorWindow(int index) { return Door(index) + "/Window"; }
inline std::string DoorMirror(int index) { return Door(index) + "/Mirror"; }

}  // namespace CarPartNames

/// Where a part stands in car space, and how it turns; see `CarHinge`.
struct CarJoint {
    Pose pivot;
    int axis = 0;
    float travel = 0;
};

/// A part being drawn. Its mesh is in car space, so that parts can simply be merged.
struct CarPart {
    std::string name;
    CarJoint joint;
    MeshBuilder mesh;
    bool isLamp = false;
    std::vector<Vec3> beams;  ///< See `CarLamp`.
};

/// A car's parts, parents before their children. References to them stay valid.
class CarParts {
public:
    /// Added if it is new.
    CarPart& operator[](std::string_view name) {
        const auto found = std::ranges::find(parts_, name, &CarPart::name);
        return found != parts_.end() ? *found : parts_.emplace_back(CarPart{std::string(name)});
    }

    MeshBuilder& Add(std::string_view name, const CarJoint& joint) {
        CarPart& part = (*this)[name];
        part.joint = joint;
        return part.mesh;
    }

    const std::deque<CarPart>& All() const { return parts_; }

private:
    std::deque<CarPart> parts_;
};
