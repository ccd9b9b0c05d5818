#pragma once

#include "vehicle/core/component.h"

/// A point on an AI car's route.
class Zolt_Waypoint final : public Zolt_GenericComponent {
public:
    float targetSpeed = 100;  ///< km/h.

    static void Describe(TypeBuilder<Zolt_Waypoint>& type) { type.Field("targetSpeed", &Zolt_Waypoint::targetSpeed); }
};

/// Marks the object that the settings' `lightBox` template creates.
class Zolt_LightBox final : public Zolt_GenericComponent {};
