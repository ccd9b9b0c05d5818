/*
 * Moves a listener around a small world and reads back the volume of each ambience loop. The
 * fixture sets up a Town without zones, a Park covering a square, and loops for night and rain.
 * HeardAt places the listener, runs a frame and collects the volumes by clip name, so the clips'
 * names must differ. Night and rain come from the shared Environment, and once set they hold for
 * the rest of the test.
 */
#include "content/places/ambience.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/environment.h"
#include "tests/support/engine_test.h"

namespace {

std::shared_ptr<AudioClip> Hum(std::string name) {
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(3200, 0.5f), 32'000);
}

class AmbienceTest : public EngineTest {
protected:
    AmbienceTest() {
        ears_.Add<AudioListener>();
        ambience_ = Spawn<Ambience>([](Ambience& ambience) {
            ambience.areas = {{.name = "Town", .clip = Hum("Town"), .volume = 0.5f, .nightShare = 0.2f},
                              {.name = "Park", .zones = {{{0, 0}, {100, 100}}}, .clip = Hum("Park")}};
            ambience.nightClip = Hum("Night");
            ambience.rainClip = Hum("Rain");
        });
    }

    /// The volume of each loop, by its clip's name, with the listener at (x, z).
    std::map<std::string, float> HeardAt(float x, float z) {
        ears_.SetPosition({x, 1.7f, z});
        RunFrames();
        std::map<std::string, float> heard;
        for (const Ref<AudioSource> source : ambience_->Owner().GetAllInChildren<AudioSource>()) {
            // A stopped source reads -1, so it can't pass for a loop that plays at volume 0.
            heard[source->Clip()->Name()] = source->IsPlaying() ? source->volume : -1;
        }
        return heard;
    }

    SceneObject& ears_ = SceneObject::Create("Ears");
    Ref<Ambience> ambience_;
};

TEST_F(AmbienceTest, AnAreaSwellsAsTheListenerComesInAndNightAndRainHaveTheirOwn) {
    // Inside the Park's square, the Town is silent although it has no bounds of its own.
    EXPECT_THAT(HeardAt(50, 50), (std::map<std::string, float>{{"Town", 0}, {"Park", 1}, {"Night", 0}, {"Rain", 0}}));
    // 20 outside the square the Park is down to half, and the Town gets the other half of its own
    // volume: 0.5 x 0.5 = 0.25.
    EXPECT_THAT(HeardAt(120, 50),
                (std::map<std::string, float>{{"Town", 0.25f}, {"Park", 0.5f}, {"Night", 0}, {"Rain", 0}}));
    EXPECT_THAT(HeardAt(-50, 50),
                (std::map<std::string, float>{{"Town", 0.5f}, {"Park", 0}, {"Night", 0}, {"Rain", 0}}));

    Environment::Current().night = 1;
    Environment::Current().rain = 0.5f;
    const auto atNight = HeardAt(50, 50);
    // The Park's volume is 1, so after dark its share is all that is left.
    EXPECT_FLOAT_EQ(atNight.at("Park"), ambience_->areas.at(1).nightShare);
    EXPECT_FLOAT_EQ(atNight.at("Night"), 1);
    EXPECT_FLOAT_EQ(atNight.at("Rain"), 0.5f);
    // Each area keeps its own share of itself after dark.
    EXPECT_FLOAT_EQ(HeardAt(-50, 50).at("Town"), 0.5f * 0.2f);
}

}  // namespace
