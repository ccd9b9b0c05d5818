/*
 * Checks how JSON text becomes typed values, once for assets read at start-up and once for
 * standalone records. StartWith writes a catalogue file and restarts the engine with a template
 * and a resource that the file can name, so a bad file makes StartWith itself throw. Assets are
 * strict about unknown keys, while JsonRecord skips them.
 */
#include "engine/core/curve.h"
#include "engine/core/json_record.h"
#include "tests/support/engine_test.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Drive { Front, Rear };

struct Tuning {
    std::string name = "stock";
    Drive drive = Drive::Front;
    bool turbo = false;
    // A key missing from the JSON leaves the default in place, as the second tuning shows by
    // keeping 5 gears.
    int gears = 5;
    std::vector<float> ratios;
    Color paint;

    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("name", &Tuning::name)
            .Field("drive", &Tuning::drive)
            .Field("turbo", &Tuning::turbo)
            .Field("gears", &Tuning::gears)
            .Field("ratios", &Tuning::ratios)
            .Field("paint", &Tuning::paint);
    }
};

class Horn final : public Component {};

class Catalogue final : public Asset {
public:
    std::vector<Tuning> tunings;
    Ref<Horn> horn;
    std::shared_ptr<Curve> torque;

    static void Describe(TypeBuilder<Catalogue>& type) {
        type.Field("tunings", &Catalogue::tunings).Field("horn", &Catalogue::horn).Field("torque", &Catalogue::torque);
    }
};

class ResourcesTest : public EngineTest {
protected:
    void StartWith(std::string_view catalogue) {
        assets_.Write("Catalogue.json", catalogue);
        Registry registry;
        registry.AddAsset<Catalogue>("Catalogue");
        registry.AddTemplate("Horn", [](SceneObject& root) { root.Add<Horn>(); });
        registry.AddResource("Torque", [] { return std::make_shared<Curve>(); });
        // The directory is set by the callback handed to Restart, and the file is already written
        // by then.
        Restart(registry, [this] { Resources::SetDirectory(assets_.Path()); });
    }

    TemporaryDirectory assets_;
};

TEST_F(ResourcesTest, AnAssetIsLoadedOnceWithItsTemplatesAndResources) {
    StartWith(
        R"({"tunings": [{"drive": "Rear", "paint": "#ff000033"}, {"paint": [0, 1, 0]}], "horn": "Horn", "torque": "Torque"})");
    const Ref<Catalogue> catalogue = Resources::Load<Catalogue>("Catalogue");
    EXPECT_EQ(catalogue, Resources::Load<Catalogue>("Catalogue"));
    EXPECT_EQ(catalogue->tunings.at(0).drive, Drive::Rear);
    // The last hex pair is alpha: 0x33 is 51, and 51 / 255 is 0.2. The array form below has three
    // numbers and gets an alpha of 1.
    EXPECT_EQ(catalogue->tunings.at(0).paint, (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(catalogue->tunings.at(1).paint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(catalogue->tunings.at(1).gears, 5);
    EXPECT_TRUE(catalogue->horn->Owner().IsTemplate());
    EXPECT_NE(catalogue->torque, nullptr);
    EXPECT_EQ(catalogue->torque, Resources::Find<Curve>("Torque"));
    // A missing asset gives an empty reference and does not throw.
    EXPECT_FALSE(Resources::Load<Catalogue>("Absent"));
}

TEST_F(ResourcesTest, ABrokenAssetStopsStartUpWithItsNameAndThePlace) {
    // Syntax errors are placed by line and column, counted from 1, and wrong values by a path
    // whose indices count from 0, so /tunings/1 is the second tuning. 1e300 is refused because it
    // does not fit a float.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"tunings\": [,]}", "line 2, column 15"},
        {R"({"tunings": [{}, {"gears": "six"}]})", "/tunings/1/gears: expected a number"},
        {R"({"tunings": [{"gears": 5.5}]})", "/tunings/0/gears: 5.5 is not a valid int"},
        {R"({"tunings": [{"ratios": [1e300]}]})", "/tunings/0/ratios/0"},
        {R"({"tunings": [{"drive": "Sideways"}]})", "Sideways is not a valid Drive"},
        {R"({"tunings": [{"gers": 6}]})", "/tunings/0: unknown key gers"},
        {R"({"horn": "Bell"})", "/horn: there is no fitting template named Bell"},
        {"[]", "expected an object"},
    };
    for (const auto& [text, place] : cases) {
        const auto start = [this, text = text] { StartWith(text); };
        EXPECT_THAT(start, ThrowsMessage<FatalError>(AllOf(HasSubstr("Catalogue.json"), HasSubstr(place))));
    }
}

TEST(JsonRecordTest, ARecordIsWrittenInOrderAndReadBackDespiteUnknownKeys) {
    const std::string text =
        R"({"name":"\"GT\"","drive":1,"turbo":true,"gears":6,"ratios":[0.1,3.0],"paint":{"r":1.0,"g":0.5,"b":0.0,"a":1.5}})";
    // Records write an enum as its number, so Rear is 1, whereas the asset above names it. An
    // alpha of 1.5 is kept unclamped.
    EXPECT_EQ(JsonRecord::Write(Tuning{"\"GT\"", Drive::Rear, true, 6, {0.1f, 3}, {1, 0.5f, 0, 1.5f}}), text);
    // Dropping the text's opening brace lets the extra key be put in front, and writing the result
    // again must give the text without it.
    EXPECT_EQ(JsonRecord::Write(JsonRecord::Read<Tuning>(R"({"future":0,)" + text.substr(1))), text);
    EXPECT_THROW(JsonRecord::Read<Tuning>("{\"name\":"), JsonError);
}

}  // namespace
