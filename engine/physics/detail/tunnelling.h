#pragma once

#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/collision_filters.h"

namespace Physics::detail {

/// Takes a fast body back along the move that it has just made, to a little way inside the first thing that it met.
/// It keeps its velocity, so the next step finds an ordinary contact. Bullet's own remedy ignores compound shapes.
void PreventTunnelling(Body& body, const BulletWorld& world, const CollisionFilters& filters);

}  // namespace Physics::detail
