#pragma once

#include "content/cars/car_body.h"

class BoxCollider;
class Zolt_CarController;
class Zolt_WheelCollider;

/// What makes a car drive, in the space of `CarBody`. The defaults are the reference car, on which every drivetrain and
/// chassis part keeps its own default values.
struct RunningGearSpec {
    float mass = 1400;  ///< Kilograms. Springs and brakes are sized to it.
    Vec3 centerOfMass{0, 0.45f, 0};
    std::vector<CarBox> colliders{{{0, 0.6f, 0}, {1.8f, 0.7f, 4.6f}}, {{0, 1.18f, -0.4f}, {1.5f, 0.46f, 2}}};

    /// Front left, front right, rear left, rear right; with the car standing on its springs.
    std::array<Vec3, 4> wheelCenters{
        {{-0.8f, 0.33f, 1.41f}, {0.8f, 0.33f, 1.41f}, {-0.8f, 0.33f, -1.41f}, {0.8f, 0.33f, -1.41f}}};
    /// A wheel without a model gets an empty object.
    std::array<Ref<SceneObject>, 4> wheelModels;
    float wheelRadius = 0.33f;
    float wheelWidth = 0.25f;

    float torque = 300;  ///< The engine's peak, in N·m.
    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f};
    float finalDriveRatio = 3.73f;
    DrivenAxles drivenAxles = DrivenAxles::Rear;
    float tankLitres = 60;  ///< At 0 the car has no tank, and never runs dry.
};

struct RunningGear {
    Ref<Zolt_CarController> car;
    /// Each add-on goes on a child of this object; every other part goes on a child of the car's own.
    Ref<SceneObject> addons;
    /// In the order given. The colliders share one object, directly below the car's.
    std::vector<Ref<BoxCollider>> colliders;
    std::array<Ref<Zolt_WheelCollider>, 4> wheels;
};

/// Makes `root` a car, controllable and with its engine running. The tree must not be active yet.
RunningGear BuildRunningGear(SceneObject& root, const RunningGearSpec& spec = {});
