/*
 * Walks a character over strips of ground and compares the clips that play with the ground
 * beneath. The fixture lays the strips along +z and names each clip after its ground, so the name
 * of a playback tells which set of steps was chosen. Walk moves the character frame by frame and
 * picks out new playbacks by their rising ids.
 */
#include "content/character/footsteps.h"

#include "engine/character/character_controller.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace {

/// A strip of ground of each kind, one after another along +z, each with its top at that height.
struct Strip {
    const char* material;
    float top;
    const char* underfoot;
    const char* heard;  ///< A ground without steps of its own sounds like the first.
};
constexpr std::array kStrips{Strip{"Asphalt", -0.12f, "Asphalt", "Asphalt"},
                             Strip{"Asphalt", 0, "Pavement", "Pavement"}, Strip{"Grass", 0, "Grass", "Grass"},
                             Strip{"Sand", 0, "Sand", "Sand"}, Strip{"Ice", 0, "Ice", "Asphalt"}};
constexpr float kStripLength = 40;

std::shared_ptr<AudioClip> Click(std::string name) {
    // 800 samples at 32,000 a second last 25 ms, well short of the time between two steps.
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(800, 0.5f), 32'000);
}

class FootstepsTest : public EngineTest {
protected:
    FootstepsTest() {
        for (size_t i = 0; i < kStrips.size(); ++i) {
            const Strip& strip = kStrips[i];
            SceneObject& ground = SceneObject::Create(strip.material);
            // The box is 1 high, so its centre lies 0.5 below its top. Strip 1 spans z from 40 to
            // 80, centred at 60.
            ground.SetPosition({0, strip.top - 0.5f, kStripLength * (static_cast<float>(i) + 0.5f)});
            auto& box = ground.Add<BoxCollider>();
            box.SetSize({20, 1, kStripLength});
            box.SetMaterial(PhysicsMaterial::Named(strip.material));
        }
        Footsteps& steps = walker_.Add<Footsteps>();
        // Tells apart the two asphalt strips, which share a material: a top at -0.12 is below this
        // limit and counts as road, one at 0 as pavement.
        steps.carriagewayBelow = -0.06f;
        // Asphalt has to stay first, as Ice has no entry and is expected to fall back on it.
        for (const char* name : {"Asphalt", "Pavement", "Grass", "Sand"})
            steps.grounds.push_back({name, {Click(name)}});
        footsteps_ = steps;
        RunFrames();
    }

    /// The clips of the steps taken while walking at that speed for that long.
    std::vector<std::string> Walk(Vec3 start, float speed, float seconds) {
        walker_.SetPosition(start);
        RunFrames();
        std::vector<std::string> heard;
        const Ref<AudioSource> source = walker_.GetInChildren<AudioSource>();
        uint64_t lastStep = 0;
        // Playbacks left from an earlier walk or from the landing are passed over.
        for (const AudioSource::Playback& step : source->Playbacks()) lastStep = std::max(lastStep, step.id);
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            character_.Move({0, 0, speed}, static_cast<float>(kFrame));
            RunFrames();
            for (const AudioSource::Playback& step : source->Playbacks()) {
                // A clip that plays for several frames is counted once. New playbacks must be
                // listed in order of id, or a lower one after a higher would be missed.
                if (step.id > lastStep) heard.push_back(step.clip->Name());
                lastStep = std::max(lastStep, step.id);
            }
        }
        return heard;
    }

    SceneObject& walker_ = SceneObject::Create("Walker");
    CharacterController& character_ = walker_.Add<CharacterController>();
    Ref<Footsteps> footsteps_;
};

TEST_F(FootstepsTest, EachGroundHasItsOwnStepsAndTheRunQuickensThem) {
    for (size_t i = 0; i < kStrips.size(); ++i) {
        SCOPED_TRACE(kStrips[i].heard);
        // Starting 2 into the strip, even the run covers only 6.5 * 5 = 32.5 and ends at 34.5,
        // short of the next strip at 40.
        const Vec3 start(0, kStrips[i].top, kStripLength * static_cast<float>(i) + 2);
        const std::vector<std::string> walked = Walk(start, 3, 5);
        EXPECT_EQ(footsteps_->GroundUnderfoot(), kStrips[i].underfoot);
        // Each also holds for an empty list; the count below rules out silence.
        EXPECT_THAT(walked, testing::Each(testing::Eq(kStrips[i].heard)));
        // About two steps a second at a walk, and nearly three at a run.
        EXPECT_NEAR(static_cast<float>(walked.size()) / 5, 2, 0.25);
        // The tolerance allows 14 or 15 steps in five seconds, against 9 to 11 at the walk.
        EXPECT_NEAR(static_cast<float>(Walk(start, 6.5f, 5).size()) / 5, 2.9f, 0.25);
        walker_.SetPosition({0, 50, 0});
        RunFrames();
    }
    // At 0.2 a second the walker creeps only 0.6 in all, which must not sound a step.
    EXPECT_THAT(Walk({0, -0.12f, 2}, 0.2f, 3), testing::IsEmpty());
}

}  // namespace
