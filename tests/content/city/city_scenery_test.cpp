/*
 * Builds the city's scenery for each test and probes its colliders with rays, spheres and boxes at
 * the places the plan names. The plan says where things should be and physics answers what really
 * stands there, so the two are held to each other. Most checks go through ExpectRoom, which wants
 * empty space above a pose and ground right at its height. The rest look at one doorway, at the
 * lanes and at the edge of the walkable world.
 */
#include "content/city/city_scenery.h"

#include "content/city/city_plan.h"
#include "content/city/gate_leaf.h"
#include "content/meshes/outlines.h"
#include "engine/character/third_person_controller.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace {

class CitySceneryTest : public EngineTest {
protected:
    // Runs anew for each test, so gates added by one test are not there in the next.
    CitySceneryTest() { SceneObject::Assemble("City", City::AddScenery); }

    // The ray starts `from` above zero and reaches 3 below it. With the default of 1 it starts
    // beneath roofs and canopies, so it finds the floor and not what covers it.
    static std::optional<RaycastHit> GroundAt(Vec2 point, float from = 1) {
        return Physics::Raycast({Lift(point, from), -kUp}, from + 3);
    }

    /// Nothing stands in a box of that size on the pose, above the height of a kerb.
    static bool IsFree(const Pose& pose, Vec3 size) {
        constexpr float kClearance = 0.25f;
        // One slot is enough, since it only matters whether anything overlaps at all.
        std::array<Ref<Collider>, 1> found;
        // Lifts the box by the clearance: a size 2 high covers 0.25 to 2.25 above the pose, so the
        // ground itself doesn't count as an obstacle.
        const Vec3 center = pose.position + kUp * (kClearance + size.y / 2);
        return Physics::OverlapBox(center, size / 2.0f, pose.rotation, found) == 0;
    }

    static void ExpectRoom(const std::string& what, const Pose& pose, Vec3 size) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(IsFree(pose, size));
        const auto ground = GroundAt(Plan(pose.position));
        // A failure here leaves only this helper, so the test goes on to its remaining places.
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->point.y, pose.position.y, 0.04f);
    }

    const City::CityPlan& plan = City::CityPlan::Get();
};

constexpr Vec3 kPerson{2, 2, 2};
constexpr Vec3 kCar{3.6f, 2.6f, 6};

TEST_F(CitySceneryTest, EveryPlaceHasGroundAndRoom) {
    ExpectRoom("origin", {}, {12, 5, 12});
    ExpectRoom("player", plan.lot.playerStart, kPerson);
    for (const Pose& slot : plan.lot.slots) ExpectRoom("slot", slot, kCar);
    for (const Pose& spawn : plan.bazaar.spawnPoints) ExpectRoom("spawn point", spawn, kCar);
    for (const auto& stand : plan.showroom.stands) {
        // The box is centred 8 ahead of the car and is 6 + 16 = 22 long, so it runs from 3 behind
        // the car's centre to 19 in front: the car itself and 16 of free way out.
        ExpectRoom("stand and its way out", stand.car * Pose{kForward * 8.0f}, kCar + kForward * 16.0f);
        ExpectRoom("showroom offer", stand.offer.standingSpot, kPerson);
    }
    for (const auto& bank : plan.banks) ExpectRoom(bank.name, bank.standingSpot, kPerson);
    for (const auto& station : plan.fuelStations) ExpectRoom(station.name, station.RefuelArea().pose, {7, 3, 30});
    for (const auto& yacht : plan.yachts) {
        for (const Pose& spot : {yacht.offer.standingSpot, yacht.rentSpot}) ExpectRoom(yacht.name, spot, kPerson);
    }
    ExpectRoom("garage trigger", plan.garage.trigger.pose, plan.garage.trigger.size);
    ExpectRoom("garage display", plan.garage.displaySpot, {16, 5, 16});

    for (const auto& house : plan.houses) {
        ExpectRoom(house.name, house.offer.standingSpot, kPerson);
        for (const auto& gate : house.gates) {
            // Must come before the leaves are added, because they would block this box. The 0.2
            // off the width leaves 0.1 on either side for the gate's posts.
            ExpectRoom(house.name + " drive", gate.pose, {gate.width - 0.2f, 2, 16});
            for (const auto& leaf : gate.leaves) City::AddGateLeaf(SceneObject::Create("Gate"), leaf);
            // With its leaves in place the same gate must now stop a person.
            EXPECT_FALSE(IsFree(gate.pose, kPerson)) << house.name;
        }
    }
}

// The walking camera climbs when the player looks down; in the tuning hall's doorway it must stop below the lintel.
TEST_F(CitySceneryTest, TheWallAboveTheTuningHallsDoorIsSolid) {
    constexpr float kDoorway = 9.7f;
    // Starts the cast in the door opening, 2 above the floor, so that the first thing overhead is
    // the wall above the door.
    const Vec3 doorway = plan.garage.displaySpot.TransformPoint(kForward * kDoorway + kUp * 2.0f);
    const auto lintel = Physics::SphereCast({doorway, kUp}, ThirdPersonController().cameraRadius, 5);
    ASSERT_TRUE(lintel);
    EXPECT_NEAR(lintel->point.y, 4.8f, 0.05f);
}

TEST_F(CitySceneryTest, TheRoadsAheadOfTheStarterCarAndOfTrafficAreClear) {
    // Centred 52 ahead and 110 long, the box reaches from 3 behind the starter car's centre to 107
    // in front of it.
    const Pose ahead = plan.lot.starterCar * Pose{kForward * 52.0f};
    EXPECT_TRUE(IsFree(ahead, {4, 3, 110}));
    const Rect runway = RectAround(Plan(ahead.position), {16, 110});

    for (const std::vector<Vec3>& loop : plan.trafficLoops) {
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vec3 step = loop[(i + 1) % loop.size()] - loop[i];
            const Pose pose{loop[i], LookRotation(step)};
            // Only the loop's points are held off the runway; a leg between two of them may cross
            // it.
            EXPECT_FALSE(runway.Contains(Plan(loop[i])));
            ExpectRoom("lane", pose, kCar);
            // A box 2 wide, centred 1.2 to the right, covers 0.2 to 2.2 from the lane's middle,
            // and the ground there must be level with the lane too.
            ExpectRoom("nearside wheels", pose * Pose{kRight * 1.2f}, kPerson);
            // The lane lies one offset right of the street's middle, so two offsets to the left is
            // the lane coming the other way.
            ExpectRoom("oncoming lane", pose * Pose{kRight * -2.0f * City::kLaneOffset}, kPerson);
        }
    }
}

TEST_F(CitySceneryTest, TheWorldIsClosedAndHasNoHoles) {
    // The places a player may get to: the land within the shore, and the yachts' piers beyond it.
    const auto reachable = [&](Vec2 point) {
        const auto onPier = [&](const Place& pier) { return City::AreaOf(pier).Contains(point); };
        return plan.shore.Contains(point) || std::ranges::any_of(plan.yachts, onPier);
    };
    constexpr float kStep = 7.3f;
    const Vec2 counts = plan.bounds.Size() / kStep;
    for (int column = 0; column < counts.x; ++column) {
        for (int row = 0; row < counts.y; ++row) {
            // Samples a grid over the bounds, with the first point 0.37 inside the corner.
            const Vec2 point = plan.bounds.min + Vec2(column, row) * kStep + 0.37f;
            if (!reachable(point)) continue;
            // Cast from 15 up, so a roof below that height counts as ground as well.
            const auto ground = GroundAt(point, 15);
            ASSERT_TRUE(ground && ground->point.y > -0.6f) << testing::PrintToString(point);
            for (const Vec2 step : {Vec2(kStep, 0), Vec2(-kStep, 0), Vec2(0, kStep), Vec2(0, -kStep)}) {
                // Only steps that leave the reachable area need a barrier.
                if (reachable(point + step)) continue;
                for (const float height : {0.5f, 40.0f}) {
                    const Vec3 from = Lift(point, height);
                    // The line is level and one grid step long. Testing it near the ground and at
                    // 40 shows that the barrier can't be passed low down or high up.
                    ASSERT_TRUE(Physics::Linecast(from, from + Lift(step))) << testing::PrintToString(from);
                }
            }
        }
    }
}

}  // namespace
