/*
 * Loads the highway and the city in turn, more than fifty times over, and compares the object
 * count and the heap after the last trip with those after an early one, so that anything a scene
 * change leaves behind adds up and shows.
 */
#include <malloc.h>

#include "app/game_registry.h"
#include "game/player/player_vehicle.h"
#include "tests/support/engine_test.h"
#include "vehicle/core/keystash_x.h"
#include "vehicle/core/scene_manager.h"

namespace {

class RoundTripTest : public EngineTest {
protected:
    struct Footprint {
        int objects = 0;
        size_t heapBytes = 0;  ///< Stays 0 under the sanitizers, which look for leaks themselves.
    };

    /// Measured as the city has just been built, before the bazaar draws cars of different sizes.
    Footprint DriveToTheHighwayAndBack() {
        for (const char* next : {"highway", "city"}) {
            EXPECT_TRUE(RunUntil([] { return bool(Zolt_SceneManager::Instance()->activePlayerVehicle); }, 1));
            Scenes::Load(next);
            RunFrames();
        }
        Footprint footprint{.heapBytes = mallinfo2().uordblks};
        // The count is also the callback's answer: it is at least 1, hence true, and the walk goes
        // on.
        Scenes::Walk(Include::Inactive, [&](SceneObject&) { return ++footprint.objects; });
        return footprint;
    }
};

TEST_F(RoundTripTest, FiftyTripsLeaveTheObjectCountAndMemoryFlat) {
    Restart(MakeGameRegistry());
    RunFrames();
    Zolt_KeystashX::SetBool(Scenes::Find<PlayerVehicle>()->Identifier + "_in_vehicle", true);
    DriveToTheHighwayAndBack();
    // The trip before this one is not measured, so what is set up once on a first visit does not
    // count as growth.
    const Footprint first = DriveToTheHighwayAndBack();
    Footprint last;
    for (int trip = 0; trip < 50; ++trip) last = DriveToTheHighwayAndBack();
    EXPECT_EQ(last.objects, first.objects);
    // Over fifty trips this allows about 5 KiB for each.
    EXPECT_LE(last.heapBytes, first.heapBytes + 256 * 1024);
    RecordProperty("heap", fmt::format("{} to {} bytes", first.heapBytes, last.heapBytes));
}

}  // namespace
