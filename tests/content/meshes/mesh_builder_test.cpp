/*
 * Builds solids, a lathed shape and a ribbon, then judges them from their vertices and triangles
 * alone. The solids are compared by the volume they enclose, which takes in closedness, winding
 * and size in one number. The other two tests look at normals and at the extent of the result.
 */
#include "content/meshes/mesh_builder.h"

#include <gtest/gtest.h>

#include "content/meshes/outlines.h"

namespace {

/// Positive when the faces look outwards; only a closed surface gives the same wherever it stands.
float EnclosedVolume(const MeshData& mesh) {
    float volume = 0;
    for (const auto& indices : mesh.submeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[indices[i]];
            // Points along the face's normal, by its winding, and is twice the triangle's area
            // long.
            const Vec3 area = glm::cross(mesh.vertices[indices[i + 1]].position - a.position,
                                         mesh.vertices[indices[i + 2]].position - a.position);
            EXPECT_GT(glm::dot(area, a.normal), 0) << "A normal disagrees with its triangle's winding";
            // The signed volume of the tetrahedron between the triangle and the origin. Over a
            // closed surface the parts outside the solid cancel out.
            volume += glm::dot(area, a.position) / 6;
        }
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The same shape wound the other way, which must still come out with its faces outwards.
    const Outline reversed(ell.rbegin(), ell.rend());
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
    } solids[] = {
        {"box",
         [](auto& m) {
             m.Box({}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& m) {
             // Twelve edge cuts of 0.1 x 0.1 / 2 over a length of 2 would take 0.12 off the 8;
             // they overlap at the corners, so a little less is lost.
             m.BevelledBox({}, {2, 2, 2}, 0.1f);
         },
         7.887f},
        {"beam",
         [](auto& m) {
             m.Beam({}, {0, 4, 0}, {1, 2});
         },
         8},
        {"concave prism", [&](auto& m) { m.Prism(ell, 0, 2, Caps::Both); }, 6},
        {"reversed prism", [&](auto& m) { m.Prism(reversed, 0, 2, Caps::Both); }, 6},
        {"side view", [&](auto& m) { m.ExtrudeX(ell, -1, 1); }, 6},
        {"front view", [&](auto& m) { m.ExtrudeZ(ell, -1, 1); }, 6},
        {"cone",
         [](auto& m) {
             // Four sides at radius 1 make a square of area 2, so the volume is 2 x 3 / 3 = 2.
             m.Cone({}, {3, 0, 0}, 1, 0, 4);
         },
         2},
        {"sphere",
         [](auto& m) {
             // With four sides the sphere is an octahedron with half-axes 1, 2 and 3: 4/3 x 6 = 8.
             m.Sphere({}, {1, 2, 3}, 4);
         },
         8},
        {"tube",
         [](auto& m) {
             m.Tube({{0, 0, 0}, {0, 1, 0}, {0, 3, 0}}, 1, 4);
         },
         6},
    };
    for (const auto& solid : solids) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(solid.name);
            MeshBuilder mesh;
            // Standing away from the origin matters: there, a missing face would change the
            // volume.
            const auto moved = mesh.At({3, 4, 5}, 30);
            // A side of -1 turns the winding round, so the volume stays positive only if the
            // builder turns it back.
            const auto mirrored = mesh.Scaled({side, 1, 1});
            solid.build(mesh.Smooth());
            EXPECT_NEAR(EnclosedVolume(mesh.Data()), solid.volume, 0.01f);
        }
    }
}

TEST(MeshBuilder, SmoothingStopsAtCreases) {
    MeshBuilder mesh;
    mesh.Smooth().Lathe({}, {{1, 0}, {1, 1}, {0, 1}}, 12);
    for (const Vertex& vertex : mesh.Data().vertices) {
        // The profile's radius is 1, so at the rim this is already a unit vector.
        const Vec3 radial = Lift(Plan(vertex.position));
        // Each normal is either the wall's or the lid's. One averaged over the rim's right angle
        // would be about 0.77 away from both.
        EXPECT_LT(std::min(glm::distance(vertex.normal, radial), glm::distance(vertex.normal, kUp)), 1e-4f);
    }
}

TEST(MeshBuilder, ARibbonFacesUpAndKeepsItsWidthAroundACorner) {
    MeshBuilder mesh;
    mesh.Ribbon({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 2, 1);
    Bounds bounds;
    for (const Vertex& vertex : mesh.Data().vertices) {
        EXPECT_EQ(vertex.normal, kUp);
        bounds.Include(vertex.position);
    }
    // The strip lies wholly to the right of its path, x from 0 to 2 and then z from 10 down to 8.
    // Centred on the path, it would begin at x = -1 and reach z = 11.
    EXPECT_EQ(bounds.min, Vec3(0, 0, 0));
    EXPECT_EQ(bounds.max, Vec3(10, 0, 10));
}

}  // namespace
