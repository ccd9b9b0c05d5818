/*
 * Wears down a car's detachable parts by the impact of its collisions and puts them back on
 * request. The start of a collision wears the parts near a contact point; a part first sags, then
 * falls off as a body of its own. Zolt_Damage holds the list of parts from OnStart on, and Repair
 * relies on the parent, pose and layer that Loosen stored.
 */
#include "vehicle/effects/damage.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/settings.h"

namespace {

constexpr float kSagDegrees = 5;
constexpr float kSagDepth = 0.06f;
constexpr Vec3 kToss{0, 2, 0};  ///< m/s.

/// Debris lies on the road, but never trips a car.
Layer DebrisLayer() {
    // Without settings the debris goes on the default layer and no collisions are switched off.
    const Ref<Zolt_Settings> settings = Zolt_Settings::Instance();
    if (!settings) return Layer::Default;
    const Layer debris = LayerNamed(settings->ZoltDetachablePartLayer);
    Physics::IgnoreLayerCollision(debris, LayerNamed(settings->ZoltLayer));
    Physics::IgnoreLayerCollision(debris, LayerNamed(settings->ZoltWheelColliderLayer));
    return debris;
}

template <class T>
void Remove(SceneObject& object) {
    if (const Ref<T> component = object.Get<T>()) {
        component->SetEnabled(false);
        component->Destroy();
    }
}

}  // namespace

// Brings the point into the part's own space and clamps it to the box, so inside the box the
// distance is 0. With a half width of 1, a point 1.5 along that axis is 0.5 away.
float Zolt_DetachablePart::DistanceTo(Vec3 worldPoint) const {
    const Vec3 local = Owner().InverseTransformPoint(worldPoint) - center;
    return glm::distance(local, glm::clamp(local, -size / 2.0f, size / 2.0f));
}

void Zolt_DetachablePart::TakeImpact(float metresPerSecond, Vec3 velocity) {
    wear += metresPerSecond;
    // One hard hit can do both: with a strength of 20, a wear of 25 loosens the part and detaches
    // it in the same call. Loosen has to come first, as it stores what Repair needs.
    if (state == State::Sound && wear >= strength / 2) Loosen();
    if (state == State::Loose && wear >= strength) Detach(velocity);
}

void Zolt_DetachablePart::Loosen() {
    state = State::Loose;
    mount_ = Owner().Parent();
    mountedPose_ = Owner().LocalPose();
    mountedLayer_ = Owner().GetLayer();
    // The three poses together tilt the part about the middle of its box instead of its origin,
    // and lower it.
    Owner().SetLocalPose(mountedPose_ * Pose{center - kUp * kSagDepth, AngleAxis(kSagDegrees, kForward)} *
                         Pose{-center});
}

void Zolt_DetachablePart::Detach(Vec3 velocity) {
    state = State::Detached;
    SceneObject& object = Owner();
    Remove<ConfigurableJoint>(object);
    object.SetParent(nullptr);
    object.SetLayerInChildren(DebrisLayer());
    Rigidbody& body = object.Get<Rigidbody>() ? *object.Get<Rigidbody>() : object.Add<Rigidbody>();
    auto& box = object.Add<BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    body.SetMass(mass);
    body.SetVelocity(velocity + kToss);
}

void Zolt_DetachablePart::Repair() {
    wear = 0;
    // A part that never came loose has no stored mount to return to, so a sound one only loses its
    // wear.
    if (std::exchange(state, State::Sound) == State::Sound) return;
    SceneObject& object = Owner();
    Remove<BoxCollider>(object);
    Remove<Rigidbody>(object);
    // The stored pose is relative to the mount, so the parent is set first.
    object.SetParent(mount_);
    object.SetLocalPose(mountedPose_);
    object.SetLayerInChildren(mountedLayer_);
}

void Zolt_DetachablePart::Describe(TypeBuilder<Zolt_DetachablePart>& type) {
    using Self = Zolt_DetachablePart;
    type.Field("center", &Self::center)
        .Field("size", &Self::size)
        .Field("mass", &Self::mass)
        .Field("strength", &Self::strength)
        .State("wear", &Self::wear)
        .State("state", &Self::state);
}

void Zolt_Damage::RegisterWith(Zolt_CarController& car) { car.SetPart(*this); }

void Zolt_Damage::OnStart() {
    // Taken once, while the parts still hang on the car. Detached ones are later reached through
    // this list.
    detachableParts = CarController()->Owner().GetAllInChildren<Zolt_DetachablePart>(Include::Inactive);
}

void Zolt_Damage::OnCreate() {
    Zolt_Component::OnCreate();
    ListenToCarCollisions([this](ContactPhase phase, const Collision& collision) { OnCarCollision(phase, collision); });
}

void Zolt_Damage::OnCarCollision(ContactPhase phase, const Collision& collision) {
    if (phase != ContactPhase::Enter) return;
    // Only the speed along the first contact's normal counts: scraping a wall at 20 m/s while
    // closing in at 2 is an impact of 2.
    const float impact = std::abs(glm::dot(collision.relativeVelocity, collision.contacts.front().normal));
    if (!Enabled() || impact <= harmlessImpact) return;
    for (const Ref<Zolt_DetachablePart> part : detachableParts) {
        const auto hits = [&](const ContactPoint& contact) { return part->DistanceTo(contact.point) < damageRadius; };
        // The lambda dereferences the part, so the check for an empty reference stands before it.
        if (part && std::ranges::any_of(collision.contacts, hits)) {
            part->TakeImpact(impact - harmlessImpact, CarController()->Rigid()->Velocity());
        }
    }
}

void Zolt_Damage::OnFrame() {
    // The request is cleared as it is read, so one request repairs once.
    if (!std::exchange(repairNow, false)) return;
    for (const Ref<Zolt_DetachablePart> part : detachableParts) {
        if (part) part->Repair();
    }
    for (const Ref<Zolt_WheelCollider> wheel : CarController()->AllWheelColliders()) wheel->Inflate();
}

/// What fell off goes with its car.
void Zolt_Damage::OnDestroy() {
    for (const Ref<Zolt_DetachablePart> part : detachableParts) {
        // Detach took these out of the car's hierarchy, so they have to be destroyed one by one.
        if (part && part->state == Zolt_DetachablePart::State::Detached) part->Owner().Destroy();
    }
}

void Zolt_Damage::Describe(TypeBuilder<Zolt_Damage>& type) {
    type.Base<Zolt_Component>()
        .State("repairNow", &Zolt_Damage::repairNow)
        .Field("harmlessImpact", &Zolt_Damage::harmlessImpact)
        .Field("damageRadius", &Zolt_Damage::damageRadius)
        .State("detachableParts", &Zolt_Damage::detachableParts);
}

void Zolt_Damage::HearDetail(Zolt_Lod& lod) {
    lod.damage = *this;
    lod.SwitchWithLevel(*this);
}
