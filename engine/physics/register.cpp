/*
 * Hands the collider, terrain, body, joint and wheel component types to the given registry in a
 * single call.
 */
#include "engine/physics/register.h"

#include "engine/physics/joint.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/registry.h"

void RegisterPhysics(Registry& registry) {
    registry.AddTypes<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, Terrain, Rigidbody,
                      HingeJoint, ConfigurableJoint, WheelCollider>();
}
