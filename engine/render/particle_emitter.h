#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age = 0;
    float lifetime = 1;
};

/// Sends soft round puffs along its object's +z: smoke, dust, flames and sparks. They move in world space, fade as
/// they age, and vanish when the emitter is disabled.
class ParticleEmitter final : public Component {
public:
    /// While set, `rate` particles leave each second. Clearing it lets those in the air live on.
    bool emitting = true;
    float rate = 20;
    /// This many leave at once whenever the emitter is enabled.
    int burst = 0;
    int maxParticles = 100;

    /// Each particle's lifetime and speed vary by a quarter either way.
    float lifetime = 1;
    float speed = 1;
    /// The whole opening angle of the cone that they leave in, up to 360.
    float spreadAngle = 30;
    /// Added to each new particle's velocity: that of whatever carries the emitter.
    Vec3 inheritedVelocity;
    /// World space: down for sparks, up for smoke.
    Vec3 acceleration;
    /// The rate at which they lose speed, per second.
    float drag = 0;

    Color startColor = kWhite;
    /// Diameters in metres, at birth and at death.
    float startSize = 0.3f;
    float endSize = 1;
    /// Draws each as a streak as long as its travel in this many seconds.
    float streakSeconds = 0;
    /// Adds light, as fire does, where smoke is lit by the sky and hides what is behind it.
    bool glowing = false;

    void Emit(int count);
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    static void Describe(TypeBuilder<ParticleEmitter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Launch(Vec3 position);

    std::vector<Particle> particles_;
    RandomStream random_{0};  // Its own, so that effects never change the course of the game.
    Vec3 lastPosition_;
    float owed_ = 0;
};
