#include <chrono>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/game_run.h"
#include "engine/storage/store.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesOfEachStart = 120;
constexpr int kFramesOfLongPlay = 900;
constexpr int kSavedKeys = 100'000;

std::filesystem::path GameProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "forecourt";
}

struct Start {
    double firstFrameSeconds;
    double peakMebibytes;
};

/// The game in a window at 1280 x 720 on the software rasteriser, until it has shown that many frames of play. The
/// first frame counts from the moment the program is started.
Start StartGame(const std::filesystem::path& saveDirectory, int framesPlayed = kFramesOfEachStart) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string program = GameProgram().string();
    const std::string frames = std::to_string(framesPlayed);
    const std::string save = saveDirectory.string();
    const std::array<const char*, 8> argv{program.c_str(), "--size",     "1280x720",   "--frames",
                                          frames.c_str(),  "--save-dir", save.c_str(), nullptr};

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const Clock::time_point started = Clock::now();
    pid_t child = 0;
    const int failure =
        posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failure != 0) {
        close(pipe[0]);
        throw std::runtime_error(fmt::format("{} cannot be started", program));
    }

    // The game writes one line when its first frame is on the screen.
    std::optional<Clock::time_point> firstFrame;
    char byte = 0;
    while (read(pipe[0], &byte, 1) == 1) {
        if (byte == '\n' && !firstFrame) firstFrame = Clock::now();
    }
    close(pipe[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!firstFrame || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} did not show its frames and quit", program));
    }
    return {std::chrono::duration<double>(*firstFrame - started).count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

/// A directory that lasts as long as this, empty or with a save.
struct SaveDirectory {
    std::filesystem::path path;

    explicit SaveDirectory(std::string_view name)
        : path(std::filesystem::temp_directory_path() / fmt::format("forecourt-{}-{}", name, getpid())) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~SaveDirectory() { std::filesystem::remove_all(path); }

    void Fill(int keys) const {
        const GameRun run;
        Store::Open(path);
        for (int i = 0; i < keys; ++i) Store::SetInt(fmt::format("{:036}_price", i), i);
    }
};

/// Starts with no save and with a large one by turns, which cancels out the machine's other work. Each start with no
/// save is the game's first, as a new player's is.
void StartToFirstFrame(benchmark::State& state) {
    const SaveDirectory large("large-save");
    large.Fill(kSavedKeys);
    std::vector<double> fresh;
    std::vector<double> withSave;
    double peak = 0;
    for (auto _ : state) {
        const SaveDirectory none("new-save");
        const Start first = StartGame(none.path);
        const Start second = StartGame(large.path);
        fresh.push_back(first.firstFrameSeconds);
        withSave.push_back(second.firstFrameSeconds);
        peak = std::max(peak, first.peakMebibytes);
    }
    const auto median = [](std::vector<double> seconds) {
        std::ranges::nth_element(seconds, seconds.begin() + static_cast<ptrdiff_t>(seconds.size() / 2));
        return seconds[seconds.size() / 2];
    };
    state.counters["first_frame_s"] = median(fresh);
    state.counters["large_save_added_s"] = median(withSave) - median(fresh);
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(StartToFirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The most memory that a new game takes while the player stands on the lot, as the traffic passes and the day goes on.
void PeakMemoryOfPlay(benchmark::State& state) {
    for (auto _ : state) {
        const SaveDirectory none("long-play");
        state.counters["peak_MiB"] = StartGame(none.path, kFramesOfLongPlay).peakMebibytes;
    }
    state.counters["frames"] = kFramesOfLongPlay;
}
BENCHMARK(PeakMemoryOfPlay)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
