/*
 * Builds a parked trailer. `BuildBoxTrailer` makes the visible body and returns its measures,
 * which then place the colliders, the wheels, the hitch joint and the coupling. `Zolt_Trailer` is
 * handed the parts it works with, and the layer is set last so that it reaches the children added
 * on the way.
 */
#include "content/cars/trailer.h"

#include "content/cars/car_accessories.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/addons/trailer.h"
#include "vehicle/core/settings.h"

namespace {

constexpr float kMass = 320;
constexpr Vec3 kCenterOfMass{0, 0.45f, 0.25f};  // Ahead of the axle, or it would snake.
constexpr Vec3 kHitchFreedom{35, 70, 25};
constexpr Vec3 kStandSize{0.12f, 0.4f, 0.12f};

void AddBox(SceneObject& object, const CarBox& box) {
    auto& collider = object.Add<BoxCollider>();
    collider.SetCenter(box.center);
    collider.SetSize(box.size);
}

WheelCollider& AddWheel(SceneObject& root, Vec3 center, float radius) {
    auto& wheel = root.AddChild("Wheel Collider").Add<WheelCollider>();
    // Raised by half the travel, so that the wheel is at `center` in the middle of its stroke.
    wheel.Owner().SetLocalPosition(center + kUp * (wheel.suspensionDistance / 2));
    wheel.radius = radius;
    wheel.suspensionSpring = {kMass * 60, kMass * 5, 0.5f};
    wheel.sidewaysFriction.stiffness = 1.3f;
    return wheel;
}

}  // namespace

void BuildTrailer(SceneObject& root) {
    const TrailerBody looks = BuildBoxTrailer(root);
    auto& body = root.Add<Rigidbody>();
    body.SetMass(kMass);
    body.SetCenterOfMass(kCenterOfMass);
    AddBox(root, looks.collider);
    // Lifted by half its height, 0.2 m, so that the box stands on the stand's origin.
    AddBox(*looks.stand, {kUp * (kStandSize.y / 2), kStandSize});

    auto& joint = root.Add<ConfigurableJoint>();
    // Nothing is coupled yet, so the joint starts disabled.
    joint.SetEnabled(false);
    joint.SetAnchor(looks.coupling);
    joint.SetAngularLimits(kHitchFreedom);

    auto& trailer = root.Add<Zolt_Trailer>();
    trailer.stand = looks.stand;
    trailer.brakeLamps = looks.tail.renderer;
    trailer.brakeGlow = looks.tail.glow;
    for (const CarWheel& wheel : looks.wheels) {
        // Colliders and models are added in pairs: the same index in both lists means the same
        // wheel.
        trailer.wheels.emplace_back(AddWheel(root, wheel.center, looks.wheelRadius));
        trailer.wheelModels.push_back(wheel.object);
    }

    trailer.coupling = root.AddChild("Coupling", looks.coupling).Add<Zolt_TrailerAttacher>().Owner();
    auto& reach = trailer.coupling->Add<SphereCollider>();
    // A trigger, so that it detects what comes near without pushing it away.
    reach.SetTrigger(true);
    reach.SetRadius(2 * trailer.couplingReach);
    root.SetLayerInChildren(LayerNamed(Zolt_Settings::Instance()->ZoltLayer));
}
