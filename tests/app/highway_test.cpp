/*
 * Starts the game with the highway as its one scene, launches eleven cars from the outermost lane
 * at several angles, and checks three seconds later that each is still on its side of the road and
 * has not dropped through it.
 */
#include "app/game_registry.h"
#include "content/cars/drivable_car.h"
#include "content/highway/highway_plan.h"
#include "content/meshes/outlines.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"
#include "vehicle/core/units.h"

namespace {

using namespace Highway;
using HighwayTest = EngineTest;

TEST_F(HighwayTest, TheBarriersKeepInACarAt250) {
    Registry registry = MakeGameRegistry();
    std::erase_if(registry.scenes, [](const Registry::NamedTree& scene) { return scene.name != "highway"; });
    Restart(std::move(registry));
    const HighwayPlan& plan = HighwayPlan::Get();
    const int slipRoad = plan.fuelSection + kSlipRoadSections - 2;

    std::vector<Ref<SceneObject>> cars;
    const auto launch = [&](int section, float yaw) {
        const Pose pose = plan.Section(section) * Pose{kRight * LaneOffset(kLanes - 1), AngleAxis(yaw, kUp)};
        SceneObject& car = SceneObject::Assemble("Car", [&](SceneObject& root) {
            root.SetLocalPose(pose);
            BuildTrafficCar(root, FindCarModel("coupe"));
        });
        // The body takes metres per second: 250 km/h is about 69. The speed follows the car's own
        // forward, so the yaw sets the angle of impact.
        car.Get<Rigidbody>()->SetVelocity(car.Forward() * (250 / kMpsToKmh));
        cars.emplace_back(car);
    };
    constexpr std::array kYaws{15.0f, -90.0f, 50.0f, -20.0f, 90.0f};
    for (int i = 1; i <= 10; ++i) launch(slipRoad + 20 * i, kYaws[i % kYaws.size()]);
    launch(slipRoad, 30);
    RunFor(3);

    for (const Ref<SceneObject> car : cars) {
        // Seen from the nearest section, x runs across the road from its middle and y is the
        // height, wherever the road bends.
        const Vec3 place =
            plan.Section(plan.NearestSection(Plan(car->Position()))).InverseTransformPoint(car->Position());
        EXPECT_GT(place.x, 0);
        EXPECT_LT(place.x, kRoadHalfWidth);
        EXPECT_GT(place.y, -0.5f);
    }
}

}  // namespace
