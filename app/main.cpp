#include <fmt/format.h>

#include "app/game_registry.h"
#include "app/launch.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/platform.h"
#include "engine/scene/game_run.h"
#include "engine/storage/store.h"

namespace {

constexpr const char* kProgram = "forecourt";

void Play(Registry registry, const LaunchOptions& options) {
    Window window(options.window);
    GameRun run(std::move(registry));
    Store::Open(options.saveDirectory.empty() ? Platform::UserDataDirectory(kProgram).string() : options.saveDirectory);
    AudioDevice::Open();
    window.PublishSize();
    Launch(run, options);
    window.Play(run);
}

}  // namespace

int main(int argc, char** argv) try {
    Registry registry = MakeGameRegistry();
    LaunchOptions options;
    CommandLine commandLine(kProgram, "Forecourt: drive around a city, and buy and sell cars.");
    options.AddTo(commandLine, registry);
    commandLine.Flag("--fullscreen", options.window.fullscreen, "Fill the screen; F11 switches while playing");
    commandLine.Version("Forecourt " FORECOURT_VERSION);
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

    Play(std::move(registry), options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return EXIT_FAILURE;
}
