#pragma once

#include "vehicle/core/component.h"

/// One tailpipe.
class Zolt_Exhaust final : public Zolt_Component {
public:
    bool popping = false;

    static void Describe(TypeBuilder<Zolt_Exhaust>& type);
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

private:
    void RegisterWith(Zolt_CarController& car) override;

    std::vector<Ref<Zolt_Exhaust>> exhausts_;
};
