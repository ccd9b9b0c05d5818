/*
 * Moves a car that drives into a trigger to another place. Both components find the car through
 * CarOf and leave the move to Zolt::Transport, and the second one also chooses the rotation and
 * whether the velocity is reset.
 */
#include "vehicle/demo/teleporters.h"

#include "engine/physics/collider.h"
#include "vehicle/core/zolt.h"

namespace {

/// The car of which this is a solid part, if any.
Ref<Zolt_CarController> CarOf(const Collider& collider) {
    // Trigger colliders are left out, so a car's own trigger volumes do not set off a teleport
    // ahead of its body.
    return collider.IsTrigger() ? nullptr : collider.Owner().GetInParent<Zolt_CarController>();
}

}  // namespace

void Zolt_Teleporter::OnTriggerEnter(Ref<Collider> other) {
    if (spawnPoint) Zolt::Transport(CarOf(*other), spawnPoint->Position(), spawnPoint->Rotation());
}

void Zolt_Teleporter::Describe(TypeBuilder<Zolt_Teleporter>& type) {
    type.Field("spawnPoint", &Zolt_Teleporter::spawnPoint);
}

void Zolt_TransportOnTrigger::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Zolt_CarController> car = CarOf(*other);
    if (!car || !transportToHere) return;
    // With resetRotation off, the car arrives facing as it did in the world when it touched the
    // trigger.
    const Quat rotation = resetRotation ? transportToHere->Rotation() : car->Owner().Rotation();
    Zolt::Transport(car, transportToHere->Position(), rotation, resetVelocity);
}

void Zolt_TransportOnTrigger::Describe(TypeBuilder<Zolt_TransportOnTrigger>& type) {
    using Self = Zolt_TransportOnTrigger;
    type.Field("transportToHere", &Self::transportToHere)
        .Field("resetVelocity", &Self::resetVelocity)
        .Field("resetRotation", &Self::resetRotation);
}
