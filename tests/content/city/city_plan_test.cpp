/*
 * Checks on the plan data alone, with no scenery built, that each street bordering a Downtown
 * block has a traffic loop running along at least one of its two lanes, in that lane's direction.
 */
#include "content/city/city_plan.h"

#include "content/meshes/outlines.h"
#include "tests/support/engine_test.h"

namespace {

using CityPlanTest = EngineTest;

/// Whether some loop runs past `point` in that direction.
bool Driven(const City::CityPlan& plan, Vec2 point, Vec2 direction) {
    for (const std::vector<Vec3>& loop : plan.trafficLoops) {
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vec2 from = Plan(loop[i]);
            const Vec2 leg = Plan(loop[(i + 1) % loop.size()]) - from;
            // Where the point projects onto the leg: 0 at its start, 1 at its end. Neighbouring
            // loop points must differ, or this divides by zero.
            const float along = glm::dot(point - from, leg) / glm::dot(leg, leg);
            if (along < 0 || along > 1 || glm::dot(glm::normalize(leg), direction) < 0.99f) continue;
            if (glm::distance(from + leg * along, point) < 0.5f) return true;
        }
    }
    return false;
}

TEST_F(CityPlanTest, EveryDowntownStreetCarriesTraffic) {
    const City::CityPlan& plan = City::CityPlan::Get();
    const auto downtownBeside = [&](Vec2 point) {
        return std::ranges::any_of(plan.blocks, [&](const City::Block& block) {
            return block.district == City::District::Downtown && block.cell.Contains(point);
        });
    };
    int downtownStreets = 0;
    for (const City::Street& street : plan.streets) {
        const Vec2 middle = (street.from + street.to) / 2.0f;
        const Vec2 along = glm::normalize(street.to - street.from);
        // For a street along (0, 1) this is (1, 0), so side 1 drives up the right-hand lane and
        // side -1 comes back down the other.
        const Vec2 right{along.y, -along.x};
        if (!downtownBeside(middle + right * 10.0f) && !downtownBeside(middle - right * 10.0f)) continue;
        ++downtownStreets;
        const auto lane = [&](float side) {
            return Driven(plan, middle + side * right * City::kLaneOffset, side * along);
        };
        EXPECT_TRUE(lane(1) || lane(-1)) << testing::PrintToString(middle);
    }
    // Keeps the test from passing when the filter above finds hardly a street to check.
    EXPECT_GE(downtownStreets, 15);
}

}  // namespace
