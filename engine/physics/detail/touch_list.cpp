/*
 * Looks up the object of the body behind a collider, null without one; the collider must still
 * have its fixture.
 */
#include "engine/physics/detail/touch_list.h"

#include "engine/physics/detail/body.h"

namespace Physics::detail {

Ref<SceneObject> Touch::BodyObjectOf(const Collider& collider) {
    const Body* body = Fixture::Of(&collider)->AttachedBody();
    return body ? &body->Owner() : nullptr;
}

}  // namespace Physics::detail
