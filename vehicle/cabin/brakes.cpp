/*
 * Animates the parts around a wheel: the disc's glow, models that follow the wheel without
 * spinning, and the caliper. The disc keeps a running heat that braking raises and airflow lowers,
 * and turns it into an emission colour each frame. The other two read the wheel model's position
 * and the collider's steering angle in OnLateFrame, and write a local pose from them.
 */
#include "vehicle/cabin/brakes.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/input/car_input.h"

namespace {

/// Still air cools a disc as much as a wind of this many km/h.
constexpr float kLeastAirflow = 15;

}  // namespace

void Zolt_BrakeDisc::OnCreate() {
    Zolt_Component::OnCreate();
    // Read before the first OnFrame overwrites the emission, since this is the cold end of the
    // blend.
    defaultColor_ = renderer->OwnMaterial(material)->emission;
}

void Zolt_BrakeDisc::OnFrame() {
    Zolt_CarController& car = *CarController();
    const float speed = car.absoluteSpeed();
    const float braking = car.Inputs() ? std::max(car.Inputs()->brakeInput, 0.0f) : 0;
    // With the default rates, full braking at 100 km/h adds 6 a second while cooling takes 4, so a
    // cold disc needs 45 seconds to reach 90. At a standstill braking adds nothing, and the disc
    // loses 0.6 a second.
    heat += heatSpeed * (Time::Delta() * braking * speed);
    heat -= coolingSpeed * (Time::Delta() * std::max(speed, kLeastAirflow));
    // Without the clamp, heat would run on past the ends and the colour would lag when braking
    // starts or stops.
    heat = std::clamp(heat, 0.0f, kFullHeat);
    renderer->OwnMaterial(material)->emission = Lerp(defaultColor_, heatColor, heat / kFullHeat);
}

void Zolt_BrakeDisc::Describe(TypeBuilder<Zolt_BrakeDisc>& type) {
    using Self = Zolt_BrakeDisc;
    type.Base<Zolt_Component>()
        .Field("renderer", &Self::renderer)
        .Field("material", &Self::material)
        .Field("heatSpeed", &Self::heatSpeed)
        .Field("coolingSpeed", &Self::coolingSpeed)
        .Field("heatColor", &Self::heatColor)
        .Field("heat", &Self::heat)
        .State("defaultColor", &Self::defaultColor_);
}

void Zolt_WheelNonRotating::OnCreate() { wheelCollider_ = Owner().Get<Zolt_WheelCollider>(); }

void Zolt_WheelNonRotating::OnLateFrame() {
    if (!wheelCollider_->wheelModel) return;
    // The wheel's position is converted to the space of the models' parent, so models must have
    // one. The rotation comes from the steering angle alone, which leaves the wheel's spin out.
    models->SetLocalPose({models->Parent()->InverseTransformPoint(wheelCollider_->wheelModel->Position()),
                          AngleAxis(wheelCollider_->WheelCollider()->steerAngle, kUp)});
}

void Zolt_WheelNonRotating::Describe(TypeBuilder<Zolt_WheelNonRotating>& type) {
    type.Field("models", &Zolt_WheelNonRotating::models).State("wheelCollider", &Zolt_WheelNonRotating::wheelCollider_);
}

void Zolt_Caliper::OnCreate() {
    if (!wheelCollider) {
        Log::Error("WheelCollider is not selected for this caliper named {}", Owner().Name());
        return SetEnabled(false);
    }
    // The caliper hangs from a pivot of its own, so OnLateFrame can pose the pivot and leave the
    // caliper's local placement alone.
    newPivot_ = wheelCollider->Owner().AddChild("Pivot_" + Owner().Name());
    Owner().SetParent(newPivot_);
}

void Zolt_Caliper::OnLateFrame() {
    if (!wheelCollider || !wheelCollider->wheelModel || !wheelCollider->WheelCollider()) return;
    const SceneObject& mount = wheelCollider->Owner();
    const WheelCollider& wheel = *wheelCollider->WheelCollider();
    // Mirrors caster and camber between the left and right wheels.
    const float side = Sign(mount.LocalPosition().x);
    const Vec3 hub = mount.InverseTransformPoint(wheelCollider->wheelModel->Position());
    // Half the suspension travel is added back so that the pivot sits at the mount's height in
    // mid-travel. With a travel of 0.2, a hub at -0.1 gives 0, and one pushed up to -0.04 gives
    // 0.06.
    newPivot_->SetLocalPose({hub + kUp * (wheel.suspensionDistance / 2),
                             FromEuler(side * wheelCollider->caster, wheel.steerAngle, side * wheelCollider->camber)});
}

void Zolt_Caliper::Describe(TypeBuilder<Zolt_Caliper>& type) {
    type.Field("wheelCollider", &Zolt_Caliper::wheelCollider).State("newPivot", &Zolt_Caliper::newPivot_);
}
