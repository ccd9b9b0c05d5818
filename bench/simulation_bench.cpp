#include <benchmark/benchmark.h>

#include "app/game_registry.h"
#include "engine/scene/game_run.h"
#include "engine/scene/scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

/// A whole scene with its traffic, not drawn. The counter is the seconds of game time that pass in one of CPU time.
void SimulateScene(benchmark::State& state, const char* scene) {
    GameRun run(MakeGameRegistry());
    run.Start();
    Scenes::Load(scene);
    for (int i = 0; i < 300; ++i) run.Frame(kFrame);  // Until the traffic is up to speed.
    for (auto _ : state) run.Frame(kFrame);
    state.counters["game_seconds"] = {kFrame, benchmark::Counter::kIsIterationInvariantRate};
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
