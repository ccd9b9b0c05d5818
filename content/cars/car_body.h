#pragma once

#include "content/cars/car_model.h"
#include "engine/scene/scene_object.h"

struct Material;
class MeshRenderer;

// A car's visible objects, with no behaviour. Unless a comment says otherwise, places are in the car's own space: the
// origin on the ground midway between the axles, +z forward, the driver on the left (-x).

enum class CarDetail {
    Player,   ///< Every part of `CarBody`.
    Traffic,  ///< One body with dark windows, the wheels and the lamps.
    Display,  ///< One renderer, `shell`, that includes the wheels and a cabin.
};

/// The slot that holds the paint on every renderer that has any.
inline constexpr int kCarPaintIndex = 0;

struct CarBox {
    Vec3 center;
    Vec3 size;
};

/// An object whose origin is its pivot, placed at rest. It moves by turning about one of its own axes.
struct CarHinge {
    Ref<SceneObject> object;
    int axis = 0;      ///< 0, 1 or 2 for x, y or z.
    float travel = 0;  ///< Signed degrees from rest to fully open, folded, pressed or swept.
};

struct CarWheel {
    /// At the wheel's centre, unrotated; it spins about x. Its one child shows the rim and tyre.
    Ref<SceneObject> object;
    Vec3 center;  ///< With the car standing on its springs.
    /// Children of the car, at the wheel's centre. The disc's only material can glow.
    Ref<MeshRenderer> brakeDisc;
    Ref<SceneObject> caliper;
};

struct CarDoor {
    CarHinge hinge;  ///< About y: a left door opens to positive angles, a right one to negative.
    bool left = true;
    CarBox collider;  ///< In the door's space.
    Ref<SceneObject> handle;
    Ref<SceneObject> window;
    Vec3 windowTravel;  ///< From shut to fully down, in the door's space.
    CarHinge mirror;    ///< Empty on a rear door.
    Vec3 standingSpot;  ///< On the ground, just behind the door's swing.
};

/// A child of the car that can come off and leave no hole.
struct CarBumper {
    Ref<SceneObject> object;
    CarBox collider;  ///< In the bumper's space.
};

/// All the lenses that light together. The renderer's only material is dark until it is given an emission.
struct CarLamp {
    Ref<MeshRenderer> renderer;
    Color glow;               ///< The emission at full brightness.
    std::vector<Vec3> beams;  ///< Just outside each lens: left before right, front before rear.
};

struct CarLamps {
    CarLamp head;
    CarLamp tail;  ///< Dim as tail lights, full as brake lights.
    CarLamp reverse;
    CarLamp leftIndicator;
    CarLamp rightIndicator;
};

struct CarCabin {
    Ref<SceneObject> driverSeat;  ///< Its origin is `CarBody::driverHip`.
    CarHinge steeringWheel;       ///< `travel` is full lock to the right.
    CarHinge speedNeedle;         ///< `travel` is the whole scale, here and on the next two.
    CarHinge revNeedle;
    CarHinge fuelNeedle;
    CarHinge throttlePedal;
    CarHinge brakePedal;
    CarHinge clutchPedal;
    CarHinge indicatorStalk;  ///< `travel` signals right.
    CarHinge wiperStalk;
    CarHinge upPaddle;
    CarHinge downPaddle;
    CarHinge gearLever;
    CarHinge handbrake;
    Ref<SceneObject> rearViewMirror;  ///< The glass, facing the driver along its +z, at the mirror's middle.
};

/// A box to project a picture through: along the pose's +z, with the picture's top towards its +y.
struct CarDecalMount {
    Pose pose;
    Vec3 size;
};

struct CarMounts {
    Vec3 spoiler;  ///< On the boot lid, the end of the roof or the pickup's cab.
    bool spoilerOnLid = false;
    Vec3 siren;
    Vec3 towHitch;
    std::vector<Vec3> exhausts;  ///< The tips, which point backwards.
    CarDecalMount frontDecal;    ///< On the bonnet.
    CarDecalMount backDecal;
    CarDecalMount leftDecal;
    CarDecalMount rightDecal;
    CarDecalMount underglow;
};

/// Measurements are filled in at every detail; a `Ref` is empty where the detail has no such object.
struct CarBody {
    Ref<MeshRenderer> shell;
    /// Shared by every car of the model, in the model's colour.
    std::shared_ptr<Material> paint;
    std::vector<Ref<MeshRenderer>> paintRenderers;
    /// The lower body, then the cabin. They stay clear of the ground through the suspension's travel.
    std::vector<CarBox> colliders;

    /// Front left, front right, rear left, rear right.
    std::array<CarWheel, 4> wheels;
    float wheelRadius = 0;
    float wheelWidth = 0;

    /// The driver's, the front passenger's, then any rear ones, left first.
    std::vector<CarDoor> doors;
    CarHinge bootLid;
    CarBumper frontBumper;
    CarBumper rearBumper;
    std::vector<CarHinge> wipers;
    CarLamps lamps;
    CarCabin cabin;

    Vec3 driverEye;
    Vec3 driverHip;
    CarMounts mounts;
};

/// Adds the car's objects below `root`. Each model's meshes are made once a run and shared.
CarBody BuildCarBody(SceneObject& root, const CarModel& model, CarDetail detail);

/// Gives `object` a renderer with a rim and tyre of the model's size, centred on it and facing left (-x).
MeshRenderer& BuildCarWheel(SceneObject& object, const CarModel& model, RimStyle style);
