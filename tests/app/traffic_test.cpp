/*
 * Runs the named scenes and uses physics overlap queries to check that moving traffic touches
 * nothing and that parked scenery leaves the planned ways free. Both tests turn colliders or
 * planned poses into a Box and ask Touching for one collider that overlaps it. The first steps the
 * simulation and gathers contacts over time, while the second examines the city once, two frames
 * after loading. Each restarts the engine with the game's registry before it loads a scene.
 */
#include "app/game_registry.h"
#include "content/city/city_plan.h"
#include "engine/physics/physics.h"
#include "game/gallery/gallery_places.h"
#include "tests/support/engine_test.h"
#include "vehicle/ai/ai.h"
#include "vehicle/core/car_controller.h"

namespace {

using TrafficTest = EngineTest;

/// A box collider as it stands in the world.
struct Box {
    Vec3 center;
    Vec3 halfSize;
    Quat rotation;

    // The centre is local to the owner, hence TransformPoint, and the overlap query takes half
    // extents: a size of 2.2 becomes 1.1 each way.
    explicit Box(const BoxCollider& collider)
        : center(collider.Owner().TransformPoint(collider.Center())),
          halfSize(collider.Size() / 2.0f),
          rotation(collider.Owner().Rotation()) {}
    Box(const Pose& pose, Vec3 size) : center(pose.position), halfSize(size / 2.0f), rotation(pose.rotation) {}

    /// The first other collider in it, apart from those on and below `ignore`.
    Ref<Collider> Touching(Ref<SceneObject> ignore,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const {
        // Room for a single hit is enough, as callers only ask whether anything is there.
        std::array<Ref<Collider>, 1> found;
        return Physics::OverlapBox(center, halfSize, rotation, found, {.triggers = triggers, .ignore = ignore}) > 0
                   ? found[0]
                   : nullptr;
    }
};

std::string NameOf(Ref<Collider> collider) {
    const Ref<SceneObject> parent = collider->Owner().Parent();
    return (parent ? parent->Name() + "/" : "") + collider->Owner().Name();
}

TEST_F(TrafficTest, EveryCarKeepsItsLaneMakesProgressAndTouchesNothing) {
    struct Case {
        const char* scene;
        size_t leastCars;
        int seconds;
        float leastDistance;
    };
    Restart(MakeGameRegistry());
    // The distances set an average pace: 850 in 120 seconds is about 7 a second in the city, 450
    // in 30 is 15 on the highway.
    for (const auto& [scene, leastCars, seconds, leastDistance] :
         {Case{"city", 30, 120, 850}, Case{"highway", 12, 30, 450}}) {
        SCOPED_TRACE(scene);
        Scenes::Load(scene);
        RunFrames(2);
        const std::vector<Ref<Zolt_AI>> drivers = Scenes::FindAll<Zolt_AI>();
        ASSERT_GE(drivers.size(), leastCars);
        float furthestOut = 0;
        std::set<std::string> touches;
        // Thirty passes of two kFrame each count as one second, which holds while kFrame is a
        // sixtieth; the city case takes 3600 passes.
        for (int frame = 0; frame < seconds * 30; ++frame) {
            RunFrames(1, 2 * kFrame);
            for (const Ref<Zolt_AI> driver : drivers) {
                furthestOut = std::max(furthestOut, driver->distanceFromRoute);
                const Ref<SceneObject> car = driver->CarController()->Owner();
                // Ignoring the whole car keeps its own colliders from counting as contacts. The
                // set lists a contact that lasts many frames once.
                for (const Ref<BoxCollider> body : car->GetAllInChildren<BoxCollider>()) {
                    if (const Ref<Collider> other = Box(*body).Touching(car)) touches.insert(NameOf(other));
                }
            }
        }
        EXPECT_LT(furthestOut, 1.2f);
        EXPECT_THAT(touches, testing::IsEmpty());
        for (const Ref<Zolt_AI> driver : drivers) {
            // An up vector with y above 0.95 leans less than about 18 degrees.
            EXPECT_GT(driver->Owner().Up().y, 0.95f);
            EXPECT_GT(driver->distanceDriven, leastDistance);
            EXPECT_EQ(driver->rescues, 0);
        }
    }
}

// Parked cars are scenery that the traffic passes and the player's business never has to move.
TEST_F(TrafficTest, ParkedCarsStandClearOfLanesRingsSlotsAndDrives) {
    constexpr Vec3 kCar{2.2f, 2, 5.6f};
    Restart(MakeGameRegistry());
    Scenes::Load("city");
    RunFrames(2);
    const City::CityPlan& plan = City::CityPlan::Get();
    const Ref<SceneObject> parked = Scenes::FindObject("Parked Cars");
    ASSERT_TRUE(parked);
    EXPECT_GE(parked->ChildCount(), 100);

    // The boxes are lifted clear of the kerbs and the road.
    const auto raised = [](Pose pose, Vec3 size) {
        // The underside ends up 0.3 above the pose: a lane box 1.5 high is centred 1.05 up and
        // spans 0.3 to 1.8.
        pose.position.y += 0.3f + size.y / 2;
        return Box(pose, size);
    };
    std::vector<std::pair<std::string, Box>> keepClear;
    for (const std::vector<Vec3>& loop : plan.trafficLoops) {
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vec3 from = loop[i];
            // The modulo closes the loop: with four points, the last segment runs from point 3
            // back to point 0.
            const Vec3 to = loop[(i + 1) % loop.size()];
            // As wide as the widest car, with room for the way it weaves.
            keepClear.emplace_back(
                "lane", raised({(from + to) / 2.0f, LookRotation(to - from)}, {2.6f, 1.5f, glm::distance(from, to)}));
        }
    }
    // Centred 52 ahead and 110 long, the box reaches from 3 behind the car to 107 in front, along
    // the car's own heading.
    keepClear.emplace_back("starter car's road", raised(plan.lot.starterCar * Pose{kForward * 52.0f}, {4, 2, 110}));
    for (const Ref<GallerySlot> slot : Scenes::FindAll<GallerySlot>())
        keepClear.emplace_back("gallery slot", raised(slot->Owner().WorldPose(), kCar));
    for (const Ref<GalleryCarSpawnPoint> spawn : Scenes::FindAll<GalleryCarSpawnPoint>())
        keepClear.emplace_back("bazaar spawn point", raised(spawn->Owner().WorldPose(), kCar));
    for (const auto& stand : plan.showroom.stands) {
        // Centred 12 ahead and 24 long, so it starts at the middle of the stand.
        keepClear.emplace_back("showroom stand's way out", raised(stand.car * Pose{kForward * 12.0f}, {3, 2, 24}));
    }
    for (const auto& [what, box] : keepClear) {
        if (const Ref<Collider> found = box.Touching(nullptr); found && found->Owner().IsWithin(*parked)) {
            ADD_FAILURE() << "a parked car in a " << what << " at " << testing::PrintToString(box.center);
        }
    }

    // Every ring and gate area is a trigger.
    for (const Ref<BoxCollider> body : parked->GetAllInChildren<BoxCollider>()) {
        // Triggers must be asked for, as Touching skips them by default. Ignoring the whole parked
        // group keeps a neighbouring parked car from being the one hit returned.
        const Ref<Collider> found = Box(*body).Touching(parked, QueryTriggerInteraction::Collide);
        EXPECT_FALSE(found && found->IsTrigger())
            << NameOf(found) << " at " << testing::PrintToString(Box(*body).center);
    }
}

}  // namespace
