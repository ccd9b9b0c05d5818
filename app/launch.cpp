/*
 * Turns command-line options into launch settings and applies them to a run. AddTo registers
 * callbacks that write into the LaunchOptions, so that object must stay where it is until the
 * command line has been parsed.
 */
#include "app/launch.h"

#include <fmt/format.h>

#include "engine/core/parse.h"
#include "engine/input/input.h"
#include "engine/scene/game_run.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int kMaxScreenSide = 8192;

std::vector<std::string> PlayableScenes(const Registry& registry) {
    std::vector<std::string> names;
    for (const Registry::NamedTree& scene : registry.scenes) {
        if (scene.name != "boot") names.push_back(scene.name);
    }
    return names;
}

bool ParseSize(std::string_view text, WindowSettings& window) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    // A part that does not parse becomes 0 and fails the range check below. "1280x720" splits at
    // index 4 and passes; "0x720" and "9000x720" are refused.
    window.width = ParseAs<int>(text.substr(0, cross)).value_or(0);
    window.height = ParseAs<int>(text.substr(cross + 1)).value_or(0);
    return std::min(window.width, window.height) > 0 && std::max(window.width, window.height) <= kMaxScreenSide;
}

}  // namespace

void LaunchOptions::AddTo(CommandLine& commandLine, const Registry& registry) {
    const std::vector<std::string> scenes = PlayableScenes(registry);
    commandLine.Option("--save-dir", "DIR", "Where the saved game is kept", saveDirectory);
    // The callback keeps its own copy of the names. It writes the scene before checking it, so a
    // refused name stays in the field, and the caller must heed Parse's status.
    commandLine.Option(
        "--scene", "NAME", fmt::format("Where to start: {}", fmt::join(scenes, ", ")),
        [this, scenes](const std::string& name) { return std::ranges::count(scenes, scene = name) > 0; });
    commandLine.Option("--size", "WxH", "The size of the window (1280x720)",
                       [this](const std::string& text) { return ParseSize(text, window); });
    commandLine.Flag("--touch", touch, "Show the on-screen controls");
}

void Launch(GameRun& run, const LaunchOptions& options) {
    Input::SetTouchInUse(options.touch);
    run.Start();
    // This takes the place of the boot scene's own request.
    if (!options.scene.empty()) Scenes::Load(options.scene);
}
