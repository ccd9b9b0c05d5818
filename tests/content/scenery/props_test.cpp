/*
 * Casts a sphere as big as the walking camera at a set of roofed props, to see that their
 * colliders stop it at the roof's edge. Each prop is a row of data: how to draw it, how far its
 * roof reaches and which heights the roof takes up. The test puts up one prop at a time and comes
 * at it along both axes from both sides.
 */
#include "content/scenery/props.h"

#include "content/scenery/facade.h"
#include "engine/character/third_person_controller.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace {

class PropsTest : public EngineTest {};

struct Roofed {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*draw)(const Site& site);
    Vec2 halfRoof;  ///< The roof's reach from the centre, along x and along z.
    std::vector<float> heights;
};

// The walking camera rides above the character's head. Coming at a roof from any side, at any height that the roof
// takes up, it must be stopped before it is inside what the player sees.
TEST_F(PropsTest, RoofsStopTheWalkingCamera) {
    const std::array props{
        Roofed{"stall", [](const Site& site) { Props::Stall(site, Palette::kRed); }, {2.5f, 1.9f}, {2.6f, 3.0f, 3.4f}},
        Roofed{"parasol", [](const Site& site) { Props::Parasol(site, Palette::kRed); }, {1.6f, 1.6f}, {2.3f, 2.7f}},
        Roofed{"bus shelter", Props::BusShelter, {2.1f, 0.75f}, {2.6f}},
        Roofed{"awning",
               [](const Site& site) {
                   // Moved back by half its depth of 1.9, so that the roof is centred on the site
                   // like the others.
                   Props::Awning(site.At({0, 3.5f, -0.95f}), 5, 1.9f, Palette::kRed);
               },
               {2.5f, 0.95f},
               {2.7f, 3.3f}},
        Roofed{"gabled roof",
               [](const Site& site) {
                   // The roof stands out 0.5 beyond the {3, 3.4} body on each side, which gives
                   // the reach below: 1.5 + 0.5 and 1.7 + 0.5.
                   Roofs::Gabled(site, Palette::kRed, Palette::kChalk, 2.6f, {3, 3.4f}, 1.1f);
               },
               {2, 2.2f},
               {2.4f, 3.5f}},
        Roofed{"cornice",
               [](const Site& site) {
                   Roofs::Flat(site, Palette::kChalk, 4.6f, {8, 6});
               },
               {4.35f, 3.35f},
               {4.8f}},
        Roofed{"gantry",
               [](const Site& site) {
                   Signs::Gantry(site, "Pier", Palette::kRed, 8, 4.2f, {7, 1.3f});
               },
               {4, 0.3f},
               {4.3f, 5.4f}},
    };
    const float radius = ThirdPersonController().cameraRadius;
    constexpr float kFrom = 6;
    for (const Roofed& prop : props) {
        SceneObject& site = SceneObject::Create(prop.name);
        Scenery::Shared(prop.name, prop.draw).AddTo(site);
        for (const Vec3 way : {kRight, -kRight, kForward, -kForward}) {
            // One of the two terms is zero, so this picks the reach along the axis of approach.
            const float reach = std::abs(way.x) * prop.halfRoof.x + std::abs(way.z) * prop.halfRoof.y;
            for (const float height : prop.heights) {
                SCOPED_TRACE(testing::Message()
                             << prop.name << " from " << testing::PrintToString(way) << " at " << height << " m");
                const auto hit = Physics::SphereCast({way * kFrom + kUp * height, -way}, radius, kFrom);
                // The sphere's front must touch no later than the roof's edge. At the bus shelter
                // from the side that is 6 - 2.1 = 3.9, less the radius. A miss counts as the full
                // 6 and fails.
                EXPECT_LE(hit ? hit->distance : kFrom, kFrom - reach - radius + 0.01f);
            }
        }
        site.Destroy();
        // Lets the destruction take effect, so the next prop is met alone.
        RunFrames();
    }
}

}  // namespace
