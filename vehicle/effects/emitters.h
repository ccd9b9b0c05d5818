#pragma once

#include "engine/render/particle_emitter.h"

// A car has dozens of emitters, nearly all idle, so each is enabled only while it has something to show.
// Both functions accept a missing template or emitter.

/// An idle copy of the template's emitter, below `parent`.
inline Ref<ParticleEmitter> AddIdleEmitter(Ref<SceneObject> emitterTemplate, SceneObject& parent) {
    const Ref<ParticleEmitter> emitter =
        emitterTemplate ? emitterTemplate->Copy(parent).Get<ParticleEmitter>() : nullptr;
    if (emitter) emitter->SetEnabled(emitter->emitting = false);
    return emitter;
}

/// Call it every frame. `velocity` is passed on to new particles.
inline void RunEmitter(Ref<ParticleEmitter> emitter, bool emitting, Vec3 velocity = {}) {
    if (!emitter || (!emitting && !emitter->Enabled())) return;
    emitter->emitting = emitting;
    emitter->inheritedVelocity = velocity;
    emitter->SetEnabled(emitting || emitter->ParticleCount() > 0);
}
