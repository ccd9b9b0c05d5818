/*
 * Turns wheel state and collisions into smoke, dust and sparks. One set of idle emitters for each
 * wheel is copied from the templates, and every frame the state of the wheel decides which of its
 * set emit. Collisions come in by callback: a first hit throws a burst at once, while a lasting
 * contact only sets the time until which the frame update keeps the scratch sparks going.
 */
#include "vehicle/effects/particles.h"

#include "engine/physics/rigidbody.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/ground_materials.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/settings.h"
#include "vehicle/effects/emitters.h"

namespace {

constexpr float kSparkSpeed = 4;  ///< m/s, into or along what is touched.
constexpr float kSparksPerMps = 4;
constexpr float kRimSparkRpm = 250;
constexpr float kScratchAfterglow = 0.1f;  ///< Bridges the frames between physics steps.
constexpr float kSmokeHeight = 0.25f;
// Shares of the car's velocity.
constexpr float kSmokeDraught = 0.65f;
constexpr float kSparkDraught = 0.6f;

// The emitter is moved only while it emits, so it stays at its last place while its remaining
// particles die out.
void RunAt(Ref<ParticleEmitter> emitter, bool emitting, Vec3 position, Vec3 velocity) {
    if (emitter && emitting) emitter->Owner().SetPosition(position);
    RunEmitter(emitter, emitting, velocity);
}

void RunWheel(const Zolt_Particles::WheelEmitters& emitters, Vec3 velocity) {
    Zolt_WheelCollider& wheel = *emitters.wheel;
    // -1 stands for a wheel that is not working or is off the ground. It fails both the test for
    // sliding and the one for rim sparks, so every emitter of the wheel runs down.
    const float rpm = wheel.IsWorking() && wheel.isGrounded ? std::abs(wheel.WheelCollider()->Rpm()) : -1;
    const bool sliding = rpm >= 0 && wheel.isSkidding;
    const Vec3 contact = wheel.wheelHit.point;
    // Every ground's emitter is run, not just the current one's. When a skid crosses from ground 0
    // to ground 1, emitter 0 must still be told to stop, and is disabled once it has no particles
    // left.
    for (int ground = 0; ground < std::ssize(emitters.byGround); ++ground) {
        RunAt(emitters.byGround[ground], sliding && ground == wheel.groundIndex, contact + kUp * kSmokeHeight,
              velocity * kSmokeDraught);
    }
    RunAt(emitters.rimSparks, wheel.deflated && rpm > kRimSparkRpm, contact, velocity * kSparkDraught);
}

}  // namespace

void Zolt_Particles::RegisterWith(Zolt_CarController& car) { car.SetPart(*this); }

const std::vector<Zolt_Particles::WheelEmitters>& Zolt_Particles::WheelParticles() {
    // While the car, the settings or the ground materials are missing, the list stays empty and
    // the next call tries again. Once filled, it is not built a second time.
    if (!wheels_.empty() || !CarController() || !ZoltSettings() || !ZoltGroundMaterials()) return wheels_;
    for (const Ref<Zolt_WheelCollider> wheel : CarController()->AllWheelColliders()) {
        WheelEmitters emitters{.wheel = wheel,
                               .rimSparks = AddIdleEmitter(ZoltSettings()->wheelSparkleParticles, Owner())};
        for (const auto& ground : ZoltGroundMaterials()->frictions) {
            // A ground without a template still gets an empty entry, since RunWheel compares the
            // position in this list with the wheel's ground index.
            emitters.byGround.push_back(AddIdleEmitter(ground.groundParticles, Owner()));
        }
        wheels_.push_back(std::move(emitters));
    }
    return wheels_;
}

void Zolt_Particles::OnStart() {
    if (!ZoltSettings()) return;
    WheelParticles();
    contactSparks = AddIdleEmitter(ZoltSettings()->contactParticles, Owner());
    scratchSparks = AddIdleEmitter(ZoltSettings()->scratchParticles, Owner());
}

void Zolt_Particles::Reload() {
    // Otherwise a scratch from just before the reload would switch its sparks on again in the next
    // frame.
    scratchUntil_ = 0;
    for (const Ref<ParticleEmitter> emitter : Owner().GetAllInChildren<ParticleEmitter>()) emitter->SetEnabled(false);
}

void Zolt_Particles::OnFrame() {
    const Vec3 velocity = CarController()->Rigid()->Velocity();
    for (const WheelEmitters& emitters : wheels_) {
        if (emitters.wheel) RunWheel(emitters, velocity);
    }
    // SparkAt emits the burst itself. This call only disables the emitter after the last spark has
    // gone.
    RunEmitter(contactSparks, false);
    RunEmitter(scratchSparks, Time::Now() < scratchUntil_, velocity * kSparkDraught);
}

void Zolt_Particles::OnCreate() {
    Zolt_Component::OnCreate();
    ListenToCarCollisions([this](ContactPhase phase, const Collision& collision) { OnCarCollision(phase, collision); });
}

void Zolt_Particles::OnCarCollision(ContactPhase phase, const Collision& collision) {
    switch (phase) {
        case ContactPhase::Enter: return SparkAt(collision);
        case ContactPhase::Stay: return ScratchAt(collision);
        case ContactPhase::Exit: scratchUntil_ = 0;
    }
}

void Zolt_Particles::SparkAt(const Collision& collision) {
    const ContactPoint& contact = collision.contacts.front();
    // Only the speed along the normal counts. A car that slides along a wall at 20 m/s but closes
    // on it at 3 m/s throws no burst, as 3 is below 4.
    const float impact = std::abs(glm::dot(collision.relativeVelocity, contact.normal));
    if (!Enabled() || !contactSparks || impact < kSparkSpeed) return;
    // On an upright wall the half share of up tilts the burst about 27 degrees above the
    // horizontal.
    contactSparks->Owner().SetWorldPose({contact.point, LookRotation(contact.normal + kUp * 0.5f)});
    contactSparks->SetEnabled(true);
    // The count is cut to a whole number: 4.3 m/s times 4 is 17.2, which gives 17 sparks.
    contactSparks->Emit(static_cast<int>(impact * kSparksPerMps));
}

void Zolt_Particles::ScratchAt(const Collision& collision) {
    const ContactPoint& contact = collision.contacts.front();
    const float sliding = glm::length(ProjectOnPlane(collision.relativeVelocity, contact.normal));
    if (!Enabled() || !scratchSparks || sliding < kSparkSpeed) return;
    scratchSparks->Owner().SetPosition(contact.point);
    scratchUntil_ = Time::Now() + kScratchAfterglow;
}

void Zolt_Particles::WheelEmitters::Describe(TypeBuilder<WheelEmitters>& type) {
    type.State("wheel", &WheelEmitters::wheel)
        .State("byGround", &WheelEmitters::byGround)
        .State("rimSparks", &WheelEmitters::rimSparks);
}

void Zolt_Particles::Describe(TypeBuilder<Zolt_Particles>& type) {
    type.Base<Zolt_Component>()
        .State("wheelParticles", &Zolt_Particles::wheels_)
        .State("contactSparks", &Zolt_Particles::contactSparks)
        .State("scratchSparks", &Zolt_Particles::scratchSparks);
}

void Zolt_Particles::HearDetail(Zolt_Lod& lod) {
    lod.particles = *this;
    lod.SwitchWithLevel(*this);
}
