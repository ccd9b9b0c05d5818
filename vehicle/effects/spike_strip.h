#pragma once

#include "vehicle/core/component.h"

/// Punctures the tyres that roll through the box trigger on its object, which must be tall enough to touch a car's
/// body.
class Zolt_SpikeStrip final : public Zolt_GenericComponent {
private:
    void OnTriggerStay(Ref<Collider> other) override;
};
