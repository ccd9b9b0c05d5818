#pragma once

#include "engine/physics/physics.h"
#include "foundation/field_of_view.h"

/// Neither query allocates.
namespace Quillfen::Utilities::PhysicsExtensions {

/// Searches a box around `position` for colliders whose objects are in view, packs them at the front of `colliders` and
/// returns how many there are. Those that are out of view take up room in it during the search.
int OverlapFOV(Vec3 fovPivotPos, Quat fovRotation, Vec3 position, const FieldOfView& fov,
               std::span<Ref<Collider>> colliders, LayerMask layerMask, QueryTriggerInteraction triggerInteraction);

/// Whether the sphere touches a collider that is not in `ignores`. It looks at no more than ten.
bool CheckSphere(Vec3 position, float radius, LayerMask layerMask, std::span<const Ref<Collider>> ignores,
                 QueryTriggerInteraction queryTriggerInteraction);

}  // namespace Quillfen::Utilities::PhysicsExtensions
