/*
 * Makes a car's openings work. A side door becomes a body of its own, hinged to the car by a
 * physics joint, and gets its sounds, window and mirror; the boot lid is moved by an animator
 * instead. The car's root must already have its Rigidbody, since the doors are joined to it.
 */
#include "content/cars/fittings/doors.h"

#include "content/cars/drivable_car.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/resources.h"
#include "vehicle/cabin/animated_door.h"
#include "vehicle/cabin/door.h"
#include "vehicle/cabin/door_window.h"
#include "vehicle/cabin/exterior_mirror.h"

namespace {

constexpr float kDoorMass = 15;  // Light enough for the motor to shut it uphill.
constexpr float kBootLidSeconds = 1.1f;
constexpr float kWindowVolume = 0.5f;

void FitWindow(const CarDoor& door) {
    auto& motor = door.window->Add<AudioSource>();
    motor.SetClip(Sounds::Clip("WindowMotor"));
    motor.SetLoop(true);
    motor.volume = kWindowVolume;
    motor.minDistance = 3;
    // The window's travel is an offset from its shut position, not a place in the car.
    door.window->Add<Zolt_DoorWindow>().openOffset = door.windowTravel;
}

void FitMirror(const CarHinge& hinge) {
    hinge.object->Add<AudioSource>().SetClip(Sounds::Clip("MirrorMotor"));
    auto& mirror = hinge.object->Add<Zolt_ExteriorMirror>();
    // The cast is right only while RotateAround numbers the axes as the hinge does. BootLidMotion
    // uses the same number as a subscript, where 0 is x, 1 is y and 2 is z.
    mirror.rotateAround = static_cast<RotateAround>(hinge.axis);
    mirror.angleLimit = hinge.travel;
}

// Gives the door its mass and its box before the joint that ties it to the car.
void Hang(const CarDoor& door, Ref<Rigidbody> car) {
    SceneObject& object = *door.hinge.object;
    object.Add<Rigidbody>().SetMass(kDoorMass);
    auto& collider = object.Add<BoxCollider>();
    collider.SetCenter(door.collider.center);
    collider.SetSize(door.collider.size);

    auto& joint = object.Add<HingeJoint>();
    joint.SetConnectedBody(car);
    joint.SetOneWay(true);  // An open door never steers the car.
    joint.SetUseLimits(true);
    // The sign of the travel tells which way the door opens, but the limits must be in rising
    // order. A travel of -70 gives -70 to 0, and 70 gives 0 to 70, so the shut angle 0 is one end
    // of the range either way.
    joint.SetLimits({.min = std::min(door.hinge.travel, 0.0f), .max = std::max(door.hinge.travel, 0.0f)});
}

void FitDoor(const CarDoor& door, Ref<Rigidbody> car) {
    Hang(door, car);
    auto& part = door.hinge.object->Add<Zolt_Door>();
    part.Side = door.left ? Zolt_Door::DoorSide::Left : Zolt_Door::DoorSide::Right;
    part.handle = door.handle;
    part.openClip = Sounds::Clip("DoorOpen");
    part.closeClip = Sounds::Clip("DoorClose");
    // The window and the mirror are optional; the handle and the two sounds are set for any door.
    if (door.window) FitWindow(door);
    if (door.mirror.object) FitMirror(door.mirror);
}

/// Two still poses: the fade between them is the motion, so the lid can turn back at any point.
std::shared_ptr<AnimatorController> BootLidMotion(const CarHinge& hinge) {
    AnimationTrack raised;
    // Both keys hold the same angle, so the track does not move by itself.
    raised.eulerAngles[hinge.axis] = Curve::Linear({{0, hinge.travel}, {1, hinge.travel}});
    const std::string open = Zolt_AnimatedDoor::kOpenParameter;
    // "Shut" has no tracks and leaves the lid at rest. One parameter drives both changes: "Open"
    // follows when it is above the threshold and "Shut" when it is not. It starts at 0.
    const AnimatorLayer layer{
        "Base",
        {{"Shut", {}, {{.to = "Open", .parameter = open, .fadeSeconds = kBootLidSeconds}}},
         {"Open",
          {.tracks = {raised}},
          {{.to = "Shut", .parameter = open, .whenAbove = false, .fadeSeconds = kBootLidSeconds}}}}};
    return std::make_shared<AnimatorController>(AnimatorController{{{open, 0.0f}}, {layer}});
}

}  // namespace

void FitDoors(DrivableCar& car) {
    for (const CarDoor& door : car.body.doors) FitDoor(door, car.root.Get<Rigidbody>());

    const CarHinge& lid = car.body.bootLid;
    // The key holds just the model's id, so cars of one model share the controller. Nothing that
    // differs between two such cars may go into the motion.
    lid.object->Add<Animator>().controller =
        Resources::Shared(car.model.id + "/Boot Lid Motion", [&lid] { return BootLidMotion(lid); });
    lid.object->Add<Zolt_AnimatedDoor>();
}
