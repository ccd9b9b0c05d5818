/*
 * Assembles complete cars from a model. BuildCar does what both kinds share: the body first, then
 * the running gear, whose spec takes colliders and wheels from that body. The player's car then
 * gets its fittings one by one, each working on the same DrivableCar, while a traffic car gets
 * lights, sound and a fixed driving preset.
 */
#include "content/cars/drivable_car.h"

#include "content/cars/car_sound.h"
#include "content/cars/fittings/body_tilt.h"
#include "content/cars/fittings/cabin.h"
#include "content/cars/fittings/customization.h"
#include "content/cars/fittings/doors.h"
#include "content/cars/fittings/driver.h"
#include "content/cars/fittings/effects.h"
#include "content/cars/fittings/lights.h"
#include "content/cars/fittings/viewpoints.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/settings.h"
#include "vehicle/drivetrain/engine.h"

namespace {

/// Lower than in a real car, so that a tall one leans in a bend but does not tip over.
constexpr float kCenterOfMassShareOfHeight = 0.3f;

// The wheels keep the body's order, which FitBrakes relies on when it pairs the two lists by
// index. The centre of mass is on the car's centre line: a height of 1.5 puts it 0.45 above the
// origin.
RunningGearSpec SpecOf(const CarModel& model, const CarBody& body, float tankLitres) {
    RunningGearSpec spec{.mass = model.mass,
                         .centerOfMass = kUp * (model.shape.height * kCenterOfMassShareOfHeight),
                         .colliders = body.colliders,
                         .wheelRadius = body.wheelRadius,
                         .wheelWidth = body.wheelWidth,
                         .torque = model.torque,
                         .gearRatios = model.gearRatios,
                         .finalDriveRatio = model.finalDriveRatio,
                         .drivenAxles = model.drivenAxles,
                         .tankLitres = tankLitres};
    for (size_t i = 0; i < body.wheels.size(); ++i) {
        spec.wheelCenters[i] = body.wheels[i].center;
        spec.wheelModels[i] = body.wheels[i].object;
    }
    return spec;
}

DrivableCar BuildCar(SceneObject& root, const CarModel& model, CarDetail detail, float tankLitres) {
    CarBody body = BuildCarBody(root, model, detail);
    RunningGear gear = BuildRunningGear(root, SpecOf(model, body, tankLitres));
    root.AddChild("LOD").Add<Zolt_Lod>();
    // `driver` stays empty here. The result refers to `root` and `model` and does not copy them,
    // so both must outlive it.
    return {root, model, std::move(body), std::move(gear)};
}

/// Traffic must not start to drift when the player does.
void FixToNormalPreset(const RunningGear& gear) {
    gear.car->ineffectiveBehavior = true;
    // The preset is applied by hand, once, to this car alone.
    Zolt_Settings::Instance()->behaviorTypes.at(0).ApplyTo(*gear.car);
    for (const Ref<Zolt_WheelCollider> wheel :
         gear.wheels) {  // At start, each takes its curves from the physics wheel.
        // Without this copy, the start would bring back the physics wheel's earlier curves and
        // undo the preset.
        wheel->WheelCollider()->forwardFriction = wheel->forwardFrictionCurve;
        wheel->WheelCollider()->sidewaysFriction = wheel->sidewaysFrictionCurve;
    }
}

}  // namespace

DrivableCar BuildPlayerCar(SceneObject& root, const CarModel& model, const std::string& identifier) {
    DrivableCar car = BuildCar(root, model, CarDetail::Player, model.tankLitres);
    car.gear.car->canControl = false;
    car.gear.car->KillEngine();
    // Replaces the hinge object of each door, so it has to run before any fitting that uses the
    // doors.
    SeparateDoorSkins(car);
    FitLights(car);
    FitViewpoints(car);
    FitDashboard(car);
    FitCabinControls(car);
    FitBrakes(car);
    FitJumpMode(car);
    // Looks up the engine below `root`, which BuildCar has put there.
    FitCarSound(root, model.engineVoice, model.engineSound);
    FitEffects(car);
    FitExtras(car);
    FitDoors(car);
    FitCustomization(car, identifier);
    FitDriver(car);
    root.Add<Zolt_SaveLoad>().identifier = identifier;
    // Stays last: it sorts the root's children as they are at this moment, and would miss whatever
    // was added later.
    FitBodyTilt(car);
    return car;
}

DrivableCar BuildTrafficCar(SceneObject& root, const CarModel& model) {
    DrivableCar car = BuildCar(root, model, CarDetail::Traffic, 0);
    car.gear.car->externalControl = true;
    FitTrafficLights(car);
    // With no kind given, this car gets the layered engine sound and no synthesisers.
    FitCarSound(root, model.engineVoice);
    FixToNormalPreset(car.gear);
    return car;
}
