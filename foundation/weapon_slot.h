/*
 * Holds a slot's list of mesh renderers and describes it as a field.
 */
#pragma once

#include "engine/render/mesh_renderer.h"

struct WeaponSlot {
    std::vector<Ref<MeshRenderer>> models;

    static void Describe(TypeBuilder<WeaponSlot>& type) { type.Field("models", &WeaponSlot::models); }
};
