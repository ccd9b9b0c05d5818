/*
 * Builds the Bullet shape for each kind of collider at its final size, so that nothing has to be
 * scaled afterwards. Bullet's mesh and height field shapes only point into their source data,
 * which is why the result carries that data along with the shape. Input without usable data gives
 * an empty result, whose null shape callers have to check for.
 */
#include "engine/physics/detail/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace Physics::detail {

namespace {

constexpr float kMinSize = 0.002f;
constexpr float kHullMargin = 0.01f;  // Bullet adds it to the outside of a hull.
constexpr int kUpAxis = 1;

/// Gives a box its faces, so that it lies on a triangle by a whole face. Finding them from the corners made loading a
/// scene of thousands of boxes eight times slower, so they are the faces of a unit box, found once, stretched to this
/// one.
void GiveFaces(btBoxShape& box) {
    // The unit box reaches from -1 to 1, so multiplying a corner by the half extents gives the
    // real corner.
    static const btConvexPolyhedron kUnitFaces = [] {
        btBoxShape unit(btVector3(1, 1, 1));
        unit.initializePolyhedralFeatures();
        return *unit.getConvexPolyhedron();
    }();
    btConvexPolyhedron faces = kUnitFaces;
    const btVector3 half = box.getHalfExtentsWithMargin();
    for (int i = 0; i < faces.m_vertices.size(); ++i) faces.m_vertices[i] *= half;
    for (int i = 0; i < faces.m_faces.size(); ++i) {
        btFace& face = faces.m_faces[i];
        const btVector3 normal(face.m_plane[0], face.m_plane[1], face.m_plane[2]);
        // Stretching along the axes leaves a box's normals as they are and only shifts its planes:
        // with a half width of 2, the plane facing +x gets -2.
        face.m_plane[3] = -normal.dot(faces.m_vertices[face.m_indices[0]]);
    }
    // What the faces' own initialisation would find again, by a costly search, for any stretched box.
    faces.m_localCenter *= half;
    faces.m_extents *= half;
    faces.mC *= half;
    faces.mE *= half;
    // This sphere has to fit inside the box, so the shortest half extent limits it.
    faces.m_radius *= half[half.minAxis()];
    box.setPolyhedralFeatures(faces);
}

}  // namespace

Geometry Geometry::Box(Vec3 size) {
    // Mirrored sizes turn positive and flat ones get some thickness: (-2, 0, 4) becomes half
    // extents of (1, 0.001, 2).
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size), kMinSize) / 2.0f));
    GiveFaces(*box);
    return {.shape = std::move(box)};
}

Geometry Geometry::Sphere(float radius) {
    return {.shape = std::make_unique<btSphereShape>(std::max(radius, kMinSize))};
}

Geometry Geometry::Capsule(float radius, float height) {
    // Bullet measures a capsule between the centres of its caps. Radius 0.5 and height 2 give 1; a
    // height below the diameter gives 0, which is a sphere.
    return {.shape = std::make_unique<btCapsuleShape>(std::max(radius, kMinSize), std::max(height - 2 * radius, 0.0f))};
}

Geometry Geometry::Hull(const CollisionMesh& mesh, Vec3 scale) {
    if (mesh.positions.empty()) return {};
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounds, which are worked out once below, after the margin that they
    // include is set.
    for (const Vec3 position : mesh.positions) hull->addPoint(ToBullet(position * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return {.shape = std::move(hull)};
}

Geometry Geometry::Triangles(std::shared_ptr<const CollisionMesh> mesh, Vec3 scale) {
    if (mesh->indices.size() < 3) return {};
    btIndexedMesh part;
    // Bullet keeps these raw pointers, so the mesh must outlive the shape. Leftover indices are
    // ignored: 7 make 2 triangles.
    part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
    part.m_vertexStride = sizeof(Vec3);

    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(part);
    // The shape builds its tree from the scaled triangles, so the scale must be set first.
    triangles->setScaling(ToBullet(scale));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    return {std::move(mesh), std::move(triangles), std::move(shape)};
}

Geometry Geometry::Heightfield(std::shared_ptr<const TerrainData> terrain) {
    const int columns = terrain->heightmapWidth;
    const int rows = terrain->heightmapHeight;
    if (columns < 2 || rows < 2 || std::ssize(terrain->heights) < columns * rows) return {};

    const auto [lowest, highest] = std::ranges::minmax(terrain->heights);
    auto shape = std::make_unique<btHeightfieldTerrainShape>(columns, rows, terrain->heights.data(), lowest, highest,
                                                             kUpAxis, false);
    // Samples lie on both edges, so 101 columns across 100 metres are 1 metre apart.
    shape->setLocalScaling({terrain->width / (columns - 1.0f), 1, terrain->length / (rows - 1.0f)});
    // Bullet centres a height field on the middle of its extents, while the terrain starts at its
    // corner. Heights from 2 to 10 on a width of 100 give an offset of 50 across and 6 up.
    const Vec3 middle{terrain->width / 2, (lowest + highest) / 2, terrain->length / 2};
    return {.source = std::move(terrain), .shape = std::move(shape), .offset = middle};
}

Bounds BoundsOf(const btCollisionShape& shape, const Pose& pose) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

}  // namespace Physics::detail
