/*
 * Assembles what makes a car drive from a `RunningGearSpec`. Events carry the drive from engine to
 * clutch to gearbox to one or two differentials, and each differential points to the axle it
 * turns. The `RunningGear` result is filled in on the way and is also read by later steps: axles
 * store their wheels in it, and the layers are assigned from it once the tree is complete.
 */
#include "content/cars/running_gear.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/chassis/aero_dynamics.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/settings.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/car_input.h"

namespace {

constexpr float kSuspensionTravel = 0.2f;
// For each kilogram of the car: a ride of 1.6 Hz, damped to about half of critical.
constexpr float kSpringPerKilogram = 25;
// Four springs give 100 N/m for each kilogram, so the body bounces at √100 = 10 rad/s, and 10 / 2π
// is about 1.6 Hz. Critical damping would be 2 · 10 = 20 for each kilogram; the four dampers
// together give 10.
constexpr float kDamperPerKilogram = 2.5f;

constexpr float kRollingResistance = 0.15f;  ///< m/s².

// Indices into the spec's wheel arrays. The right wheel of an axle always follows its left one,
// which `AddAxle` relies on when it uses `left + 1`.
constexpr int kFrontLeft = 0;
constexpr int kRearLeft = 2;

void AddBody(SceneObject& root, const RunningGearSpec& spec, RunningGear& gear) {
    root.Add<Rigidbody>().SetMass(spec.mass);
    // Slippery, so that a car glances off a wall and does not catch on it.
    const auto bodywork = Resources::Shared("Bodywork", [] {
        return std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Bodywork", 0.1f});
    });
    SceneObject& holder = root.AddChild("Colliders");
    for (const CarBox& box : spec.colliders) {
        BoxCollider& collider = holder.Add<BoxCollider>();
        collider.SetCenter(box.center);
        collider.SetSize(box.size);
        collider.SetMaterial(bodywork);
        gear.colliders.emplace_back(collider);
    }
}

// Returns the gearbox because its output is where the differentials are connected.
Zolt_Gearbox& AddPowerUnit(SceneObject& root, const RunningGearSpec& spec) {
    auto& engine = root.AddChild("Engine").Add<Zolt_Engine>();
    auto& clutch = root.AddChild("Clutch").Add<Zolt_Clutch>();
    auto& gearbox = root.AddChild("Gearbox").Add<Zolt_Gearbox>();
    engine.maximumTorqueAsNM = spec.torque;
    gearbox.gearRatios = spec.gearRatios;
    engine.outputEvent.Connect(clutch);
    clutch.outputEvent.Connect(gearbox);
    return gearbox;
}

Ref<Zolt_Differential> AddDifferential(SceneObject& root, std::string name, Zolt_Gearbox& gearbox, float ratio) {
    auto& differential = root.AddChild(std::move(name)).Add<Zolt_Differential>();
    differential.finalDriveRatio = ratio;
    gearbox.outputEvent.Connect(differential);
    return differential;
}

Zolt_WheelCollider& AddWheel(SceneObject& axle, const RunningGearSpec& spec, int index) {
    constexpr std::array kNames{"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
    const Vec3 center = spec.wheelCenters[index];
    // The collider hangs half the travel above the wheel's centre, so that a wheel in the middle
    // of its travel, the 0.5 of the spring below, is at `center`. With a centre at 0.33 m the
    // collider goes to 0.43 m.
    SceneObject& object = axle.AddChild(kNames[index], center + kUp * (kSuspensionTravel / 2));

    auto& physics = object.Add<WheelCollider>();
    physics.radius = spec.wheelRadius;
    // The resistance is given as a deceleration: times the mass it is a force, a quarter of which
    // falls to each wheel, and the radius makes it a torque. For the reference car that is 0.15 ·
    // 1400 / 4 = 52.5 N, or about 17.3 N·m at 0.33 m.
    physics.rollingFriction = kRollingResistance * spec.mass / 4 * spec.wheelRadius;
    physics.suspensionDistance = kSuspensionTravel;
    physics.suspensionSpring = {spec.mass * kSpringPerKilogram, spec.mass * kDamperPerKilogram, 0.5f};

    auto& wheel = object.Add<Zolt_WheelCollider>();
    wheel.width = spec.wheelWidth;
    wheel.wheelModel = spec.wheelModels[index];
    // Has to be settled here, since `AddAxle` copies the model from the wheel to the axle straight
    // afterwards.
    if (!wheel.wheelModel) wheel.wheelModel = axle.AddChild("Wheel Model", center);
    return wheel;
}

Zolt_Axle& AddAxle(SceneObject& object, const RunningGearSpec& spec, int left, Ref<Zolt_Differential> differential,
                   RunningGear& gear) {
    auto& axle = object.Add<Zolt_Axle>();
    axle.leftWheelCollider = gear.wheels[left] = AddWheel(object, spec, left);
    axle.rightWheelCollider = gear.wheels[left + 1] = AddWheel(object, spec, left + 1);
    axle.leftWheelModel = axle.leftWheelCollider->wheelModel;
    axle.rightWheelModel = axle.rightWheelCollider->wheelModel;

    const RunningGearSpec reference;
    axle.isBrake = true;
    // The axle's default torque suits the reference car. Braking force is torque divided by
    // radius, so an equal deceleration needs torque in proportion to both mass and radius: 1750 kg
    // on wheels of 0.363 m gives 1.25 · 1.1 = 1.375 times the default.
    axle.maxBrakeTorque *= spec.mass / reference.mass * (spec.wheelRadius / reference.wheelRadius);
    // A null differential marks an axle that is not driven.
    axle.isPower = static_cast<bool>(differential);
    if (differential) differential->connectedAxle = axle;
    return axle;
}

void AddDrivetrainAndChassis(SceneObject& root, const RunningGearSpec& spec, RunningGear& gear) {
    Zolt_Gearbox& gearbox = AddPowerUnit(root, spec);
    Ref<Zolt_Differential> front;
    Ref<Zolt_Differential> rear;
    // Each test excludes the opposite axle, so any value other than `Front` and `Rear` gets both
    // differentials, connected to the same gearbox output.
    if (spec.drivenAxles != DrivenAxles::Rear)
        front = AddDifferential(root, "Front Differential", gearbox, spec.finalDriveRatio);
    if (spec.drivenAxles != DrivenAxles::Front)
        rear = AddDifferential(root, "Rear Differential", gearbox, spec.finalDriveRatio);

    root.AddChild("Stability").Add<Zolt_Stability>();
    // The centre of mass is passed on as the position of a child named "COM"; it is not set on the
    // rigid body here.
    root.AddChild("Aerodynamics").Add<Zolt_AeroDynamics>().Owner().AddChild("COM", spec.centerOfMass);

    SceneObject& axles = root.AddChild("Axles").Add<Zolt_Axles>().Owner();
    AddAxle(axles.AddChild("Front Axle"), spec, kFrontLeft, front, gear).isSteer = true;
    AddAxle(axles.AddChild("Rear Axle"), spec, kRearLeft, rear, gear).isHandbrake = true;
}

void AssignLayers(SceneObject& root, const RunningGear& gear) {
    const Ref<Zolt_Settings> settings = Zolt_Settings::Instance();
    if (!settings || !settings->setLayers) return;
    // The whole tree comes first and the wheels second; the other way round, the wheels would lose
    // their own layer again.
    root.SetLayerInChildren(LayerNamed(settings->ZoltLayer));
    for (const Ref<Zolt_WheelCollider> wheel : gear.wheels)
        wheel->Owner().SetLayer(LayerNamed(settings->ZoltWheelColliderLayer));
}

}  // namespace

RunningGear BuildRunningGear(SceneObject& root, const RunningGearSpec& spec) {
    RunningGear gear;
    AddBody(root, spec, gear);
    gear.car = root.Add<Zolt_CarController>();
    root.AddChild("Inputs").Add<Zolt_Input>();
    AddDrivetrainAndChassis(root, spec, gear);

    gear.addons = root.AddChild("Other Addons").Add<Zolt_OtherAddons>().Owner();
    if (spec.tankLitres > 0) {
        auto& tank = gear.addons->AddChild("Fuel Tank").Add<Zolt_FuelTank>();
        tank.fuelTankCapacity = tank.fuelTankCapacityDefault = spec.tankLitres;
    }
    // Comes last, because objects added after it would miss the car's layer.
    AssignLayers(root, gear);
    return gear;
}
