/*
 * Couples a trailer to a car's hitch with a physics joint, and works the trailer's brakes, lamps,
 * stand and wheel models. The trigger on the drawbar offers the trailer any hitch it meets, and
 * the trailer decides whether to take it. The trailer and the hitch each refer to the other, and
 * both references are set and cleared together.
 */
#include "vehicle/addons/trailer.h"

#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/input/car_input.h"
#include "vehicle/input/input_manager.h"

namespace {

constexpr float kWidestCouplingAngle = 30;
// One turn a minute is 360 degrees in 60 seconds.
constexpr float kDegreesPerSecondPerRpm = 6;

}  // namespace

void Zolt_TrailerAttacher::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

void Zolt_TrailerAttacher::OnCreate() {
    Zolt_Component::OnCreate();
    const Ref<Zolt_Input> input = CarController() ? CarController()->Inputs() : nullptr;
    // The trailer's half has no car, and so does not listen for the detach button.
    if (!input) return;
    input->Obey<Zolt_OtherAddons>(*Zolt_InputManager::OnTrailerDetach, [](Zolt_OtherAddons& addons) {
        const Ref<Zolt_TrailerAttacher> hitch = addons.TrailAttacher();
        if (!hitch || !hitch->attachedTrailer) return std::string();
        hitch->attachedTrailer->DetachTrailer();
        return std::string("Trailer Detached");
    });
}

void Zolt_TrailerAttacher::OnTriggerStay(Ref<Collider> other) {
    // Found only from the drawbar's half, so a car's own hitch goes no further.
    const Ref<Zolt_Trailer> trailer = Owner().GetInParent<Zolt_Trailer>();
    const Ref<Zolt_CarController> car = other->Owner().GetInParent<Zolt_CarController>();
    if (!trailer || !car) return;
    if (const auto hitch = Zolt_OtherAddons::Of<Zolt_TrailerAttacher>(*car)) trailer->TryAttach(*hitch);
}

void Zolt_TrailerAttacher::Describe(TypeBuilder<Zolt_TrailerAttacher>& type) {
    type.Base<Zolt_Component>().State("attachedTrailer", &Zolt_TrailerAttacher::attachedTrailer);
}

float Zolt_Trailer::DistanceTo(const Zolt_TrailerAttacher& hitch) const {
    return glm::distance(hitch.Owner().Position(), coupling->Position());
}

void Zolt_Trailer::TryAttach(Zolt_TrailerAttacher& hitch) {
    if (hitch_ || hitch.attachedTrailer || justLeft_.Get() == &hitch || DistanceTo(hitch) > couplingReach) return;
    Zolt_CarController& car = *hitch.CarController();
    if (Angle(car.Owner().Forward(), Owner().Forward()) > kWidestCouplingAngle) return;

    hitch_ = hitch;
    hitch.attachedTrailer = this;
    stand->SetActive(false);
    // Closes the gap before the joint is enabled: a coupling 0.4 metres short of the ball moves
    // the whole trailer by 0.4.
    Owner().SetPosition(Owner().Position() + hitch.Owner().Position() - coupling->Position());
    ConfigurableJoint& joint = *Owner().Get<ConfigurableJoint>();
    joint.SetConnectedBody(car.Rigid());
    // The anchor is in the car's space, as the car is the connected body.
    joint.SetConnectedAnchor(car.Owner().InverseTransformPoint(hitch.Owner().Position()));
    joint.SetEnabled(true);
}

void Zolt_Trailer::DetachTrailer() {
    // Remembers the hitch, since the trigger may still touch the car and would couple it again at
    // once.
    justLeft_ = std::exchange(hitch_, nullptr);
    if (justLeft_) justLeft_->attachedTrailer = nullptr;
    Owner().Get<ConfigurableJoint>()->SetEnabled(false);
}

void Zolt_Trailer::OnFrame() {
    // With a reach of 0.6 metres, the ball has to be more than 1.2 away before it is accepted
    // again.
    if (justLeft_ && DistanceTo(*justLeft_) > 2 * couplingReach) justLeft_ = nullptr;
    if (!hitch_ && !stand->ActiveSelf()) stand->SetActive(true);

    // Unhitched, the brakes are fully on but the lamps stay dark.
    const float braking = hitch_ ? hitch_->CarController()->brakeInput_V : 1;
    brakeLamps->OwnMaterial()->emission = brakeGlow.Scaled(hitch_ ? braking : 0);
    // The first wheel's speed turns every model, so there must be at least one wheel. At 100 rpm,
    // 0.02 seconds adds 12 degrees.
    wheelRotation_ = Repeat(wheelRotation_ + wheels.front()->Rpm() * kDegreesPerSecondPerRpm * Time::Delta(), 360);
    for (size_t i = 0; i < wheels.size(); ++i) {
        wheels[i]->brakeTorque = braking * brakeTorque;
        // Needs a model at each wheel's index. The spin is applied last, about the wheel's own
        // axle.
        wheelModels[i]->SetWorldPose(wheels[i]->WorldPose() * Pose{{}, AngleAxis(wheelRotation_, kRight)});
    }
}

void Zolt_Trailer::Describe(TypeBuilder<Zolt_Trailer>& type) {
    using Self = Zolt_Trailer;
    type.Field("wheels", &Self::wheels)
        .Field("wheelModels", &Self::wheelModels)
        .Field("coupling", &Self::coupling)
        .Field("stand", &Self::stand)
        .Field("brakeLamps", &Self::brakeLamps)
        .Field("brakeGlow", &Self::brakeGlow)
        .Field("brakeTorque", &Self::brakeTorque)
        .Field("couplingReach", &Self::couplingReach)
        .Property("attached", &Self::IsAttached)
        .Method("DetachTrailer", &Self::DetachTrailer);
}
