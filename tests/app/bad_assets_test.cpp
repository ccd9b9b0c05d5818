// Asset files with one mistake each: the start stops, and its message names the file and the place of the fault.

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/game_registry.h"
#include "engine/core/guard.h"
#include "engine/scene/resources.h"
#include "tests/support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct Mistake {
    const char* file;
    const char* pointer;  ///< Where in the file, as a JSON pointer; the key is added if it is not there.
    const char* value;    ///< JSON, or null for a file that is gone.
    const char* reported;
    const char* scene = nullptr;  ///< The scene that the game starts in, if not its first.
};

void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.file << mistake.pointer;
    if (mistake.scene) *out << " starting on the " << mistake.scene;
}

/// Each once made a start that allocated until it was killed, crashed, named no file, or failed at every frame.
constexpr Mistake kMistakes[] = {
    {"city.json", "/streetsX/0", "-1e9", "city.json: at /streetsX/0: -1000000000 is outside -5000 to 5000"},
    {"city.json", "/trafficCircuits/0/min/0", "-1e9", "city.json: at /trafficCircuits/0/min/0"},
    {"city.json", "/streetsX/0", "-1e9", "city.json: at /streetsX/0", "highway"},
    {"highway.json", "/corners/1/0", "-1e9", "highway.json: at /corners/1/0"},
    {"highway.json", "/corners", "[[0, 0]]", "highway.json: a loop needs three corners"},
    {"cars.json", "/models/2/mass", "-1", "cars.json: at /models/2/mass"},
    {"cars.json", "/models/3/shape/glassFootZ", "1e9", "cars.json: at /models/3/shape/glassFootZ"},
    {"cars.json", "/models/3/shape/doorEdgesZ", "[0.5]", "cars.json: at /models/3/shape/doorEdgesZ"},
    {"cars.json", "/models/4/shape/height", "0.6", "cars.json: the body of \"pickup\""},
    {"engine_voices.json", "/voices/1/pipeLength", "1e9", "engine_voices.json: at /voices/1/pipeLength"},
    {"traffic.json", "/models/0", "\"tractor\"", "traffic.json: there is no car model \"tractor\""},
    {"InputAxes.json", "/axes/0/name", "\"Across\"", "InputAxes.json: there is no axis named \"Horizontal\""},
    {"Zolt_InputActions.json", "/maps/0/actions/0/name", "\"Gas\"", "Zolt_InputActions.json: Vehicle has no action"},
    {"Zolt_DemoVehicles.json", "/vehicles/1", "\"Demo Car/tractor\"", "Zolt_DemoVehicles.json: at /vehicles/1"},
    {"Zolt_DemoVehicles.json", "/vehicle", "[]", "Zolt_DemoVehicles.json: at /: unknown key vehicle"},
    {"tuning.json", "/spoilerPrices", "[400, 900, 2200]", "tuning.json: at /spoilerPrices"},
    {"property.json", "", nullptr, "property.json: cannot be opened"},
    {"city.json", "/banks/-", R"({"name": "Third Bank", "center": [0, 0], "facing": 0, "accent": "#000000"})",
     "city.json has 3 banks, and property.json 2"},
};

class BadAssetTest : public EngineTest, public testing::WithParamInterface<Mistake> {};

TEST_P(BadAssetTest, StopsTheStartWithTheFileAndThePlace) {
    const Mistake& mistake = GetParam();
    const TemporaryDirectory assets;
    fs::copy(Resources::Directory(), assets.Path(), fs::copy_options::recursive);
    const fs::path file = assets.Path() / mistake.file;
    if (mistake.value) {
        Json json = Json::parse(std::ifstream(file));
        json[Json::json_pointer(mistake.pointer)] = Json::parse(mistake.value);
        std::ofstream(file) << json.dump();
    } else {
        fs::remove(file);
    }

    Registry registry = MakeGameRegistry();
    if (mistake.scene) {
        std::erase_if(registry.scenes, [&](const Registry::NamedTree& scene) { return scene.name != mistake.scene; });
    }
    try {
        Restart(std::move(registry), [&] { Resources::SetDirectory(assets.Path()); });
        RunFrames(3);
        ADD_FAILURE() << "the game started";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(mistake.reported));
    }
    TakeLog(LogLevel::Error);
    TakeLog(LogLevel::Warning);
}

INSTANTIATE_TEST_SUITE_P(, BadAssetTest, testing::ValuesIn(kMistakes), [](const auto& info) {
    std::string name =
        fmt::format("{}{}{}", info.param.file, info.param.pointer, info.param.scene ? info.param.scene : "");
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
