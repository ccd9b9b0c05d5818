/*
 * Deflates each grounded wheel whose contact point lies within the trigger's box, measured in the
 * strip's own space.
 */
#include "vehicle/effects/spike_strip.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"

void Zolt_SpikeStrip::OnTriggerStay(Ref<Collider> other) {
    const Ref<Zolt_CarController> car = other->Owner().GetInParent<Zolt_CarController>();
    const Ref<BoxCollider> strip = Owner().Get<BoxCollider>();
    if (!car || !strip) return;

    // Widened by a step's travel, so that a fast wheel cannot skip it.
    const Vec3 travel = Owner().InverseTransformDirection(car->Rigid()->Velocity()) * Time::FixedDelta();
    // At 30 m/s along z and a step of 0.02 s the travel is 0.6 m, which adds 0.3 m at either end.
    const Vec3 reach = (strip->Size() + glm::abs(travel)) / 2.0f;
    for (const Ref<Zolt_WheelCollider> wheel : car->AllWheelColliders()) {
        const Vec3 offset = glm::abs(Owner().InverseTransformPoint(wheel->wheelHit.point) - strip->Center());
        // Height is left out, as the trigger is hit by the body and not by the contact point.
        if (wheel->isGrounded && offset.x <= reach.x && offset.z <= reach.z) wheel->Deflate();
    }
}
