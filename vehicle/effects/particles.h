#pragma once

#include "vehicle/core/component.h"

class ParticleEmitter;
class Zolt_WheelCollider;

/// Smoke and dust from sliding tyres, and sparks from flat ones and from bodywork that hits or scrapes something.
class Zolt_Particles final : public Zolt_Component {
public:
    struct WheelEmitters {
        Ref<Zolt_WheelCollider> wheel;
        std::vector<Ref<ParticleEmitter>> byGround;  ///< Empty where a ground raises nothing.
        Ref<ParticleEmitter> rimSparks;

        static void Describe(TypeBuilder<WheelEmitters>& type);
    };

    Ref<ParticleEmitter> contactSparks;
    Ref<ParticleEmitter> scratchSparks;

    /// Made on first use, from the ground materials' templates.
    const std::vector<WheelEmitters>& WheelParticles();

    void Reload() override;

    static void Describe(TypeBuilder<Zolt_Particles>& type);

private:
    void OnCarCollision(ContactPhase phase, const Collision& collision);
    void SparkAt(const Collision& collision);
    void ScratchAt(const Collision& collision);
    void RegisterWith(Zolt_CarController& car) override;
    void HearDetail(Zolt_Lod& lod) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<WheelEmitters> wheels_;
    double scratchUntil_ = 0;
};
