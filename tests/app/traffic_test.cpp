#include "app/game_registry.h"
#include "tests/support/engine_test.h"
#include "vehicle/ai/ai.h"
#include "vehicle/core/car_controller.h"

namespace {

using TrafficTest = EngineTest;

TEST_F(TrafficTest, EveryCarStaysUprightInItsLaneAndMakesProgress) {
    constexpr int kSeconds = 30;
    Restart(MakeGameRegistry());
    for (const auto& [scene, leastDistance] : {std::pair{"city", 200}, std::pair{"highway", 450}}) {
        SCOPED_TRACE(scene);
        Scenes::Load(scene);
        RunFrames(2);
        const std::vector<Ref<Zolt_AI>> drivers = Scenes::FindAll<Zolt_AI>();
        ASSERT_GE(drivers.size(), 12);
        float furthestOut = 0;
        for (int frame = 0; frame < kSeconds * 30; ++frame) {
            RunFrames(1, 2 * kFrame);
            for (const Ref<Zolt_AI> driver : drivers) furthestOut = std::max(furthestOut, driver->distanceFromRoute);
        }
        EXPECT_LT(furthestOut, 1.2f);
        for (const Ref<Zolt_AI> driver : drivers) {
            EXPECT_GT(driver->Owner().Up().y, 0.95f);
            EXPECT_GT(driver->distanceDriven, leastDistance);
            EXPECT_EQ(driver->rescues, 0);
        }
    }
}

}  // namespace
