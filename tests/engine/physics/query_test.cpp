/*
 * Checks rays, sphere sweeps and overlaps against the collider shapes, and a terrain collider
 * against its own height data. Scenes are built and queried with no step in between, so new, moved
 * and changed colliders have to show in the very next query. The expected distances and counts
 * follow from the positions and sizes in each test.
 */
#include "engine/physics/terrain.h"
#include "tests/engine/physics/physics_test.h"

namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysAndSpheresFindTheSurfaceOfEveryShape) {
    const auto at = [](float x) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Shape");
        object.SetPosition({x, 0, 50});
        // A shape one unit deep becomes two deep, so its near side is at z = 50 - 1 = 49.
        object.SetLocalScale(Vec3(2));
        return object;
    };
    MeshCollider& hull = at(30).Add<MeshCollider>();
    // The flat side at local z = -0.5 also lands on z = 49 once scaled.
    hull.SetSharedMesh(
        std::make_shared<CollisionMesh>(CollisionMesh{{{-1, -1, -0.5f}, {1, -1, -0.5f}, {0, 1, -0.5f}, {0, 0, 1}}}));
    hull.SetConvex(true);
    const Collider* shapes[] = {&at(0).Add<BoxCollider>(), &at(10).Add<SphereCollider>(),
                                &at(20).Add<CapsuleCollider>(), &hull,
                                &Quad("Sheet", {{38, -1, 49}, {41, -1, 49}, {41, 1, 49}, {38, 1, 49}})};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The direction has length 3 on purpose: distances must come out in metres, 49 and not 49
        // / 3.
        const Ray ray{{i * 10, 0, 0}, {0, 0, 3}};
        const auto hit = Physics::Raycast(ray, INFINITY);
        const auto sweep = Physics::SphereCast(ray, 0.25f, 100);
        ASSERT_TRUE(hit && sweep);
        EXPECT_EQ(hit->collider, shapes[i]);
        EXPECT_NEAR(hit->distance, 49, 0.02f);
        // The centre of the sphere stops one radius short of the surface, at 49 - 0.25.
        EXPECT_NEAR(sweep->distance, 48.75f, 0.02f);
        EXPECT_THAT(hit->normal, IsNear(-kForward, 0.03f));
        EXPECT_THAT(sweep->point, IsNear(hit->point, 0.03f));
        EXPECT_FALSE(Physics::Raycast(ray, 48.9f));
        // At z = 49.8 the ray starts within the solid shapes and just behind the sheet, and
        // neither may count as a hit.
        EXPECT_FALSE(Physics::Raycast({{i * 10, 0, 49.8f}, kForward}, 10)) << "starts inside";
    }
}

TEST_F(QueryTest, FiltersChooseWhatIsSeenAndChangesShowAtOnce) {
    BoxCollider& trigger = Box("Trigger", {0, 0, 2});
    trigger.SetTrigger(true);
    SceneObject& car = Crate({0, 9, 4}).Owner();
    // The offset of -9 cancels the car's height of 9, so the part is at (0, 0, 4), between trigger
    // and wall, while the car's own box is far above the ray.
    const BoxCollider& part = AddBox(car.AddChild("Part", {0, -9, 0}), Vec3(1));
    const BoxCollider& wall = Box("Wall", {0, 0, 6});
    wall.Owner().SetLayer(LayerNamed("Walls"));
    const auto seen = [](const QueryFilter& filter) { return Physics::Raycast({}, 10, filter).value().collider; };

    EXPECT_EQ(seen({}), &part);
    EXPECT_EQ(seen({.triggers = QueryTriggerInteraction::Collide}), &trigger);
    EXPECT_EQ(seen({.layers = LayerMask::Of({LayerNamed("Walls")})}), &wall);
    // Ignoring the car must cover the collider of its child as well.
    EXPECT_EQ(seen({.ignore = car}), &wall);
    car.SetPosition({50, 0, 0});
    EXPECT_EQ(seen({}), &wall);
}

TEST_F(QueryTest, OverlapsTestTheRealShapesAndStayWithinTheBuffer) {
    for (int i = 0; i < 4; ++i) Box("Post", {i * 2, 0, i * 2});
    std::array<Ref<Collider>, 3> found;
    // All four posts are in reach, but the buffer has room for three.
    EXPECT_EQ(Physics::OverlapSphere({}, 20, found), 3);
    // The nearest corners of two posts are 0.5 away along both x and z, which is 0.707 in a
    // straight line. A test of bounding boxes would wrongly count them at 0.65.
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 1}, 0.65f, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 1}, 0.75f, found), 2);
    // Turned by 45 degrees, the long box lies along the row of posts and reaches three; turned the
    // other way it crosses the row and meets just the middle one.
    EXPECT_EQ(Physics::OverlapBox({2, 0, 2}, {0.1f, 0.1f, 3}, FromEuler(0, 45, 0), found), 3);
    ASSERT_EQ(Physics::OverlapBox({2, 0, 2}, {0.1f, 0.1f, 3}, FromEuler(0, -45, 0), found), 1);
    EXPECT_EQ(found[0]->Owner().Position(), Vec3(2, 0, 2));
}

TEST_F(QueryTest, TheTerrainColliderMatchesTheTerrainsOwnSurface) {
    const auto data = std::make_shared<TerrainData>(TerrainData{30, 10, 4, 3, {0, 2, 1, 4, 3, 0, 5, 1, 1, 4, 0, 2}});
    SceneObject& object = SceneObject::Create("Terrain");
    const Vec3 corner{100, 5, -20};
    object.SetPosition(corner);
    object.Add<Terrain>().terrainData = data;
    object.Add<TerrainCollider>().SetData(data);

    for (int i = 0; i < 60; ++i) {
        // The spots spread over x from 0.1 to 29.01 and z from 0.1 to 9.7, so they fall in
        // different cells and triangles.
        const Vec3 spot{0.1f + i * 0.49f, 0, 0.1f + i % 7 * 1.6f};
        const auto hit = Physics::Raycast({corner + spot + kUp * 20.0f, -kUp}, 50);
        ASSERT_TRUE(hit) << i;
        EXPECT_NEAR(hit->point.y - corner.y, data->SurfaceHeight(spot.x, spot.z), 0.002f) << i;
    }
    // Along z = 5 the heights are 3, 0, 5 and 1, 10 m apart. The rise from 0 to 5 reaches the
    // ray's height of 3 at x = 16, which is 11 m from its start at x = 5.
    EXPECT_NEAR(Physics::Raycast({corner + Vec3(5, 3, 5), kRight}, 50).value().distance, 11, 0.01f);
    EXPECT_EQ(Terrain::ActiveTerrains().size(), 1);
    object.SetActive(false);
    EXPECT_TRUE(Terrain::ActiveTerrains().empty());
}

}  // namespace
