/*
 * Reads the options, builds the game and plays it in a window. The registry is made before the
 * options, because the help for --scene lists its scenes, and is then moved into Play. Play sets
 * up the window, the run, the store and the audio before it launches. With --frames, two
 * frame-phase hooks count the frames of play and end the program.
 */
#include <chrono>

#include <fmt/format.h>

#include "app/game_registry.h"
#include "app/launch.h"
#include "engine/audio/audio_device.h"
#include "engine/core/parse.h"
#include "engine/platform/platform.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_phase.h"
#include "engine/scene/game_run.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"

namespace {

constexpr const char* kProgram = "forecourt";
// Set during static initialisation, before main, so the time printed includes making the registry
// and reading the options.
const auto kStarted = std::chrono::steady_clock::now();

/// Quits once that many frames of the game scene have been shown, and says how long the first one took to appear.
void QuitAfterFrames(int frames) {
    // Static, because the hooks use these after this function has returned.
    static bool inGameScene = false;
    static int shown = 0;
    // The boot scene's only frame ends by loading the game scene, so a frame is the game's if it starts in it.
    OnFramePhase(FramePhase::Input).Add([] { inGameScene = Scenes::CurrentBuildIndex() > 0; });
    OnFramePhase(FramePhase::Commit).Add([frames] {
        if (!inGameScene) return;
        if (++shown == 1) {
            const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - kStarted;
            fmt::print("first frame shown {:.3f} s after starting\n", seconds.count());
            std::fflush(stdout);
        }
        if (shown == frames) Application::Quit();
    });
}

void Play(Registry registry, const LaunchOptions& options, int frames) {
    // Declared before the run, so that it is destroyed after it.
    Window window(options.window);
    GameRun run(std::move(registry));
    Store::Open(options.saveDirectory.empty() ? Platform::UserDataDirectory(kProgram).string() : options.saveDirectory);
    AudioDevice::Open();
    window.PublishSize();
    Launch(run, options);
    if (frames > 0) QuitAfterFrames(frames);
    window.Play(run);
}

}  // namespace

int main(int argc, char** argv) try {
    Registry registry = MakeGameRegistry();
    LaunchOptions options;
    int frames = 0;
    CommandLine commandLine(kProgram, "Forecourt: drive around a city, and buy and sell cars.");
    options.AddTo(commandLine, registry);
    commandLine.Flag("--fullscreen", options.window.fullscreen, "Fill the screen; F11 switches while playing");
    // Text that is not a positive number is refused, which leaves 0 to mean that play has no frame
    // limit.
    commandLine.Option("--frames", "N", "Quit after N frames of play, and print when the first was shown",
                       [&frames](const std::string& text) { return (frames = ParseAs<int>(text).value_or(0)) > 0; });
    commandLine.Version("Forecourt " FORECOURT_VERSION);
    // A status of 0, as after --help, is still a value, so it ends the program here too.
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

    Play(std::move(registry), options, frames);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return EXIT_FAILURE;
}
