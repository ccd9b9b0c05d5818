#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/terrain.h"

namespace Physics::detail {

/// A Bullet shape at its final size, with whatever it points into.
struct Geometry {
    std::shared_ptr<const void> source;
    std::unique_ptr<btStridingMeshInterface> triangles;
    std::unique_ptr<btCollisionShape> shape;  ///< Null if the collider has no data.
    Vec3 offset;                              ///< From the collider's centre to the shape's origin.

    static Geometry Box(Vec3 size);
    static Geometry Sphere(float radius);
    static Geometry Capsule(float radius, float height);
    static Geometry Hull(const CollisionMesh& mesh, Vec3 scale);
    static Geometry Triangles(std::shared_ptr<const CollisionMesh> mesh, Vec3 scale);
    static Geometry Heightfield(std::shared_ptr<const TerrainData> terrain);
};

Bounds BoundsOf(const btCollisionShape& shape, const Pose& pose = {});

}  // namespace Physics::detail
