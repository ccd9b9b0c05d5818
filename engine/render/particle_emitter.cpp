/*
 * Launches particles from its object and moves them on each late frame. `OnEnable` sets the
 * starting point and fires the burst; after that `OnLateFrame` ages, moves and removes particles
 * before it launches new ones. Both ways of launching end in `Launch`, which enforces the limit,
 * and disabling drops all particles.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/enabled_list.h"

namespace {

constexpr float kVariation = 0.25f;

/// Evenly spread over the cone about +z.
Vec3 DirectionInCone(RandomStream& random, float openingAngle) {
    // Equal slices of a sphere's height have equal area, so an even choice of z spreads directions
    // evenly. An opening of 60 degrees gives z from 0.866 to 1.
    const float z = random.Range(std::cos(openingAngle / 2 * kDegToRad), 1.0f);
    const float around = random.Range(0.0f, 2 * kPi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - z * z)), z};
}

}  // namespace

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Launch(Owner().Position());
}

void ParticleEmitter::Launch(Vec3 position) {
    if (ParticleCount() >= maxParticles) return;
    // Each use draws its own factor: a lifetime of 2 becomes 1.5 to 2.5 seconds.
    const auto varied = [this](float value) { return value * random_.Range(1 - kVariation, 1 + kVariation); };
    const Vec3 direction = Owner().TransformDirection(DirectionInCone(random_, spreadAngle));
    particles_.push_back({position, direction * varied(speed) + inheritedVelocity, startColor, 0, varied(lifetime)});
}

void ParticleEmitter::OnEnable() {
    EnabledList<ParticleEmitter>::Add(*this);
    // Mixes in the slot, so that emitters with the same random state do not move in step.
    random_ = RandomStream(random_.Bits() + Id().slot);
    lastPosition_ = Owner().Position();
    Emit(burst);
}

void ParticleEmitter::OnDisable() {
    EnabledList<ParticleEmitter>::Remove(*this);
    Clear();
}

void ParticleEmitter::OnLateFrame() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Dividing keeps a strong drag from reversing the motion: drag 4 over 0.5 s leaves a
        // third, where multiplying by 1 - 2 would flip the sign.
        particle.velocity = (particle.velocity + acceleration * seconds) / (1 + drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    // Done before launching, so that expired particles make room under `maxParticles`.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Spread along the way travelled, so that a fast emitter leaves a trail and not a row of clumps.
    const Vec3 position = Owner().Position();
    // Carries the fraction over: a rate of 30 over 0.05 s owes 1.5, so one is launched and 0.5
    // waits. Nothing builds up while emission is off.
    owed_ = emitting ? owed_ + rate * seconds : 0;
    for (; owed_ >= 1; --owed_) Launch(Lerp(lastPosition_, position, random_.Value()));
    lastPosition_ = position;
}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("emitting", &ParticleEmitter::emitting)
        .Field("rate", &ParticleEmitter::rate)
        .Field("burst", &ParticleEmitter::burst)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("spreadAngle", &ParticleEmitter::spreadAngle)
        .Field("inheritedVelocity", &ParticleEmitter::inheritedVelocity)
        .Field("acceleration", &ParticleEmitter::acceleration)
        .Field("drag", &ParticleEmitter::drag)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field("streakSeconds", &ParticleEmitter::streakSeconds)
        .Field("glowing", &ParticleEmitter::glowing)
        .Property("ParticleCount", &ParticleEmitter::ParticleCount);
}
