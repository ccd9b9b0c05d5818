/*
 * Runs the game from a script on simulated time and turns the outcome into an exit status. main
 * parses the options, opens the script and hands both to Playtest, which sets up a repeatable
 * world, launches the game and feeds the lines to Script. Script drives frames and screenshots
 * through callbacks into Playtest. The save, the random seeds and the clock must all be in place
 * before Launch.
 */
#include <fstream>
#include <iostream>

#include "app/game_registry.h"
#include "app/launch.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "engine/render/headless_context.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_phase.h"
#include "engine/scene/game_run.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "tests/runner/script.h"
#include "tests/support/temporary_directory.h"

namespace {

// A failed command outranks a logged error, which is reported only when the script itself has
// passed.
enum Status { kPassed, kCommandFailed, kBadUsage = kBadUsageStatus, kErrorLogged };

struct PlaytestOptions : LaunchOptions {
    int64_t seed = 1;
    double framesPerSecond = 60;
    double clockOffset = 0;
    bool render = false;
    std::string audioFile;
    std::string script;
};

template <class Number>
auto Between(Number& target, std::type_identity_t<Number> min, std::type_identity_t<Number> max) {
    // The type comes from the target alone, so integer limits also fit a double. Text that is no
    // number leaves the target as it was and is refused, because an empty optional is less than
    // any minimum. A number out of range is stored but refused as well.
    return [&target, min, max](const std::string& text) {
        const std::optional<Number> number = ParseAs<Number>(text);
        target = number.value_or(target);
        return number >= min && number <= max;
    };
}

std::optional<int> ParseOptions(int argc, char** argv, const Registry& registry, PlaytestOptions& options) {
    CommandLine commandLine("playtest", "Plays Forecourt from a script, on a simulated clock.");
    options.AddTo(commandLine, registry);
    commandLine.Option("--seed", "N", "Seeds the random source (1)", Between(options.seed, INT64_MIN, INT64_MAX));
    commandLine.Flag("--render", options.render, "Draw every frame, not only screenshots");
    commandLine.Option("--fps", "N", "The simulated frame rate (60)", Between(options.framesPerSecond, 1, 10'000));
    commandLine.Option("--clock-offset", "SECONDS", "Moves the wall clock from 2030-01-01 12:00",
                       Between(options.clockOffset, -5e10, 5e10));
    commandLine.Option("--audio-out", "FILE.wav", "Records the sound", options.audioFile);
    commandLine.Option("SCRIPT", "FILE|-", "The commands, one to a line", options.script);
    return commandLine.Parse(argc, argv);
}

/// A GUID that a run has saved changes the save, and with it the GUIDs of the next run.
uint64_t SaveFingerprint() {
    uint64_t sum = 0;
    Store::ForEach([&sum](const std::string& key, const Store::StoredValue& value) {
        // Each entry is scrambled and then added, so the order in which the store lists them does
        // not matter. An empty save gives 0.
        sum += RandomStream(std::hash<std::string>()(key) ^ std::hash<Store::StoredValue>()(value)).Bits();
    });
    return sum;
}

/// The game on a simulated clock. Destroying it is a normal quit.
class Playtest {
public:
    Playtest(Registry registry, const PlaytestOptions& options) : options_(options), run_(std::move(registry)) {
        if (options.saveDirectory.empty()) temporarySave_.emplace();
        Store::Open(temporarySave_ ? temporarySave_->Path().string() : options.saveDirectory);
        Random::Seed(options.seed);
        // Reads the save, so the store has to be open by now.
        Guid::Seed(RandomStream(options.seed).Bits() ^ SaveFingerprint());
        WallClock::Simulate(WallClock::Ticks(2030, 1, 1, 12) +
                            std::llround(options.clockOffset * WallClock::kTicksPerSecond));
        Screen::SetSize(options.window.width, options.window.height);
        if (!options.audioFile.empty()) AudioDevice::RecordTo(options.audioFile);
        // Without this option the graphics start only at the first screenshot.
        if (options.render) {
            StartGraphics();
            OnFramePhase(FramePhase::Draw).Add(Renderer::Capture);
        }

        Launch(run_, options);
        RunFrame();  // The boot scene's.
        RunFrame();
    }

    Status Play(std::istream& lines) {
        Script script({.frameSeconds = 1 / options_.framesPerSecond,
                       .seed = static_cast<uint64_t>(options_.seed),
                       .runFrame = [this] { RunFrame(); },
                       .takeScreenshot = [this](const std::string& file) { TakeScreenshot(file); },
                       .print = [](const std::string& line) { std::cout << line << std::endl; }});
        std::string line;
        int number = 0;
        try {
            while (++number, std::getline(lines, line)) script.Execute(line);
            script.Finish();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: line {}: {}\n    {}\n", options_.script, number, line, error.what());
            return kCommandFailed;
        }
        return kPassed;
    }

private:
    void RunFrame() { run_.Frame(1 / options_.framesPerSecond); }

    void StartGraphics() {
        if (!graphics_) graphics_.emplace();
    }

    void TakeScreenshot(const std::filesystem::path& file) {
        StartGraphics();
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        if (!Renderer::Capture().WritePng(file)) throw ScriptError("{} cannot be written", file.string());
    }

    // The order matters: members are destroyed from the last to the first, so the game quits while
    // its graphics and its temporary save directory still exist.
    const PlaytestOptions& options_;
    std::optional<TemporaryDirectory> temporarySave_;
    std::optional<HeadlessContext> graphics_;
    GameRun run_;
};

}  // namespace

int main(int argc, char** argv) try {
    Registry registry = MakeGameRegistry();
    PlaytestOptions options;
    if (const std::optional<int> status = ParseOptions(argc, argv, registry, options)) return *status;

    std::ifstream file;
    if (options.script != "-") file.open(options.script);
    // With "-" no file is opened and the stream stays good, so standard input is used. A directory
    // can be opened on Linux but not read, hence the extra test.
    if (!file || (file.is_open() && std::filesystem::is_directory(options.script))) {
        fmt::print(stderr, "playtest: {} cannot be read\n", options.script);
        return kBadUsage;
    }

    // The temporary Playtest is destroyed at the end of this statement, so errors logged while the
    // game quits are in the count below.
    const Status status = Playtest(std::move(registry), options).Play(file.is_open() ? file : std::cin);
    return status == kPassed && Log::ErrorCount() > 0 ? kErrorLogged : status;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return kCommandFailed;
}
