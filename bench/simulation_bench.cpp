#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/game_registry.h"
#include "engine/scene/game_run.h"
#include "engine/scene/scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

/// A whole scene with its traffic, not drawn. The first counter is the seconds of game time that pass in one of CPU
/// time; the second is how much longer than the median frame the slowest frame in a hundred takes.
void SimulateScene(benchmark::State& state, const char* scene) {
    GameRun run(MakeGameRegistry());
    run.Start();
    Scenes::Load(scene);
    for (int i = 0; i < 300; ++i) run.Frame(kFrame);  // Until the traffic is up to speed.
    std::vector<double> seconds;
    seconds.reserve(state.max_iterations);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.Frame(kFrame);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const auto percentile = [&seconds](size_t percent) {
        const auto at = seconds.begin() + static_cast<ptrdiff_t>(seconds.size() * percent / 100);
        std::ranges::nth_element(seconds, at);
        return *at;
    };
    state.counters["times_real_time"] = {kFrame, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["p99_over_median"] = percentile(99) / percentile(50);
}
BENCHMARK_CAPTURE(SimulateScene, city, "city")->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimulateScene, highway, "highway")->Iterations(3000)->Unit(benchmark::kMicrosecond);

/// The first load of a run, which draws the scenery up.
void LoadHighway(benchmark::State& state) {
    for (auto _ : state) {
        GameRun run(MakeGameRegistry());
        Scenes::Load("highway");
        run.Frame(kFrame);
    }
}
BENCHMARK(LoadHighway)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
