/*
 * Lays tyre marks section by section and inspects the mesh that joins them. Each call passes the
 * index of the strip's previous section and gets back the index to pass next time, so a strip
 * lasts as long as its caller keeps that chain. The mesh follows later, either at the end of the
 * frame or from a worker, so the tests run frames before they count quads.
 */
#include "vehicle/effects/skidmarks.h"

#include "tests/vehicle/car_test.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/scene_manager.h"

namespace {

constexpr int kNoMark = Zolt_Skidmarks::kNoMark;

class SkidmarksTest : public VehicleTest {
protected:
    /// The mesh is rebuilt on the main thread, at the end of the frame, unless a test hands it to the workers.
    SkidmarksTest() { Zolt_SceneManager::Instance()->mutlithreadingSupported = false; }

    int Mark(float z, int last, float intensity = 0.5f) {
        return marks->AddSkidMark({5, 0, z}, kUp, intensity, 0.2f, last);
    }

    /// Adds that many marks, a metre apart, to the end of the only strip.
    void Extend(int count) {
        // The position along z equals the mark's number, so the mesh bounds tell directly which
        // marks are drawn.
        for (int i = 0; i < count; ++i) Mark(static_cast<float>(marks->numMarks), marks->numMarks - 1);
    }

    int DrawnQuads() const { return marks->mesh->TriangleCount() / 2; }

    Ref<Zolt_SkidmarksManager> manager = Zolt_SkidmarksManager::Instance();
    Ref<Zolt_Skidmarks> marks = manager->skidmarks.at(0);
};

TEST_F(SkidmarksTest, SectionsAreSpacedAndJoinedByUpwardQuads) {
    // A negative intensity leaves no mark, and neither does a position exactly at the world's
    // origin.
    EXPECT_EQ(Mark(0, kNoMark, -0.1f), kNoMark);
    EXPECT_EQ(marks->AddSkidMark({}, kUp, 1, 0.2f, kNoMark), kNoMark);
    EXPECT_EQ(Mark(0, kNoMark), 0);
    EXPECT_EQ(Mark(1, 0), 1);
    // A section only 0.2 metres on returns the previous index, so the caller's chain goes on
    // unbroken. At 0.4 metres a new one is made.
    EXPECT_EQ(Mark(1.2f, 1), 1) << "too close";
    EXPECT_EQ(Mark(1.4f, 1, 1.7f), 2);
    EXPECT_EQ(Mark(50, 2), 3) << "kept, but too far to be joined";
    RunFrames();

    // Four marks could give three quads, but the jump from 1.4 to 50 is left open.
    ASSERT_EQ(DrawnQuads(), 2);
    const MeshData& mesh = marks->mesh->Data();
    EXPECT_THAT(mesh.vertices[6].position, IsNear(Vec3(4.9f, 0.02f, 1.4f), 1e-5f));
    EXPECT_THAT(mesh.vertices[7].position, IsNear(Vec3(5.1f, 0.02f, 1.4f), 1e-5f));
    EXPECT_EQ(mesh.vertices[5].color.a, 0.5f);
    // The intensity of 1.7 is capped at 1.
    EXPECT_EQ(mesh.vertices[6].color.a, 1);
    // Each quad has six indices, so index 6 starts the second one. The cross product points up
    // only if the triangle is wound to face upwards.
    const auto corner = [&](int i) { return mesh.vertices[mesh.submeshes[0][6 + i]].position; };
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
}

TEST_F(SkidmarksTest, TheOldestMarksGiveWayAndCleaningRemovesAll) {
    Extend(1500);
    RunFrames();
    // The ring has dropped the oldest marks. What remains joins marks 477 to 1499, and 1499 - 477
    // = 1022.
    EXPECT_EQ(DrawnQuads(), 1022);
    EXPECT_EQ(marks->mesh->LocalBounds().min.z, 477);
    EXPECT_EQ(marks->mesh->LocalBounds().max.z, 1499);

    manager->CleanSkidmarks();
    RunFrames();
    EXPECT_EQ(DrawnQuads(), 0);
}

TEST_F(SkidmarksTest, AChangeOfGroundEndsTheStripAndAnUnknownGroundTakesNoMark) {
    const auto markOn = [this](int ground) { return manager->AddSkidMark({5, 0, 0}, kUp, 1, 0.2f, kNoMark, ground); };
    EXPECT_EQ(manager->skidmarks.at(1)->Owner().Name(), "Ruts_Grass");
    // The first mark after a change of ground is swallowed, which keeps strips on two surfaces
    // from being joined. The second starts the new strip.
    EXPECT_EQ(markOn(1), kNoMark);
    EXPECT_EQ(markOn(1), 0);
    EXPECT_EQ(markOn(0), kNoMark);
    // Each unknown ground is tried twice, so that the second refusal can't be put down to the
    // change of ground.
    for (const int ground : {9, 9, -1, -1}) EXPECT_EQ(markOn(ground), kNoMark);
    EXPECT_EQ(marks->numMarks, 0);
}

TEST_F(SkidmarksTest, TheWorkerBuildsTheRingAsItWasWhenItStarted) {
    Zolt_SceneManager::Instance()->mutlithreadingSupported = true;
    Extend(600);
    RunFrames();
    EXPECT_TRUE(marks->asyncDrawing);
    EXPECT_EQ(DrawnQuads(), 0);

    // These marks arrive while the worker is busy. The next frame shows only the 600 it started
    // with, as 599 quads, and the frame after that catches up.
    Extend(900);
    RunFrames();
    EXPECT_EQ(DrawnQuads(), 599);
    RunFrames();
    EXPECT_EQ(DrawnQuads(), 1022);

    Extend(1);
    manager->Owner().Destroy();  // With a build in flight.
    RunFrames(2);
    EXPECT_FALSE(marks);
}

TEST_F(CarTest, OnlySlidingWheelsThatMayMarkDoSo) {
    const Ref<Zolt_Skidmarks> marks = Zolt_SkidmarksManager::Instance()->skidmarks.at(0);
    Launch(80);
    RunFor(0.5);
    // Clears whatever the launch itself left behind, so that only steady rolling is measured.
    marks->Clean();
    RunFor(0.5);
    EXPECT_EQ(marks->numMarks, 0);

    const Ref<Zolt_WheelCollider> rearLeft = car->AllWheelColliders()[2];
    rearLeft->drawSkid = false;
    Hold(Key::Space, 1);
    EXPECT_GT(marks->numMarks, 20);
    // The car runs along x = 0, so marks entirely on the positive side come from the right wheels
    // alone.
    EXPECT_GT(marks->mesh->LocalBounds().min.x, 0);
    EXPECT_EQ(rearLeft->lastSkidmark, kNoMark);
}

}  // namespace
