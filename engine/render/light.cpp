/*
 * Keeps a light on the enabled list between `OnEnable` and `OnDisable`, which is where
 * `NearLights` and `PoolMap` find it, and registers its fields by name.
 */
#include "engine/render/light.h"

#include "engine/render/enabled_list.h"

void Light::OnEnable() { EnabledList<Light>::Add(*this); }

void Light::OnDisable() { EnabledList<Light>::Remove(*this); }

void Light::Describe(TypeBuilder<Light>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("glowSize", &Light::glowSize)
        .Field("nightOnly", &Light::nightOnly);
}
