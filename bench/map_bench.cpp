#include <chrono>

#include <benchmark/benchmark.h>

#include "app/game_registry.h"
#include "engine/render/headless_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_run.h"
#include "minimap/large_map.h"
#include "minimap/minimap.h"

namespace {

using namespace Quillfen::MinimapSystem;

/// What a map adds to a drawn frame of the city, at 25 frames a second so that its camera renders in every one.
/// Frames with and without it alternate, which cancels out the machine's other work.
void MapOverhead(benchmark::State& state, bool large) {
    constexpr double kFrame = 1.0 / 25;
    const HeadlessContext context;
    GameRun run(MakeGameRegistry());
    run.Start();
    Scenes::Load("city");
    for (int i = 0; i < 10; ++i) run.Frame(kFrame);

    const auto secondsForFrame = [&](bool withMap) {
        MapPanel::Instance()->Owner().SetActive(withMap && large);
        Minimap::Camera()->Owner().SetActive(withMap && !large);
        const auto start = std::chrono::steady_clock::now();
        run.Frame(kFrame);
        benchmark::DoNotOptimize(Renderer::Capture());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    secondsForFrame(true);
    secondsForFrame(false);

    double with = 0;
    double without = 0;
    for (auto _ : state) {
        with += secondsForFrame(true);
        without += secondsForFrame(false);
    }
    state.counters["added_percent"] = 100 * (with / without - 1);
}
BENCHMARK_CAPTURE(MapOverhead, minimap, false)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapOverhead, large_map, true)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
