#pragma once

#include "vehicle/core/component.h"

class ParticleEmitter;

/// One tailpipe, pointing along +z. It smokes at low speed, pops when the driver lifts off at high revs, and burns
/// while the nitrous flows.
class Zolt_Exhaust final : public Zolt_Component {
public:
    bool popping = false;
    float popSeconds = 0.45f;
    float popAboveRpmShare = 0.7f;
    float gasBelowSpeed = 25;  ///< km/h.
    Color popColor = Color::Hex(0xFF8A2A);
    Color nosColor = Color::Hex(0x4A8CFF);
    Ref<ParticleEmitter> flame;
    Ref<ParticleEmitter> gas;  ///< Made at start, from the settings' template.

    static void Describe(TypeBuilder<Zolt_Exhaust>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float popTimeLeft_ = 0;
};

/// Lists a car's tailpipes, inactive ones included.
class Zolt_Exhausts final : public Zolt_Component {
public:
    /// Searches the whole car on every call.
    const std::vector<Ref<Zolt_Exhaust>>& Exhaust();
    /// Lists only those below this object.
    void GetAllExhausts();
    /// The first one listed. Cheap enough for every frame: it searches only if that one is missing.
    Ref<Zolt_Exhaust> First();

    static void Describe(TypeBuilder<Zolt_Exhausts>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;

    std::vector<Ref<Zolt_Exhaust>> exhausts_;
};
