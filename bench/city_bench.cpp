#include <benchmark/benchmark.h>

#include "content/city/city_scenery.h"
#include "engine/render/camera.h"
#include "engine/render/headless_context.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_run.h"

namespace {

/// Drawing up the city and adding it to a scene, as the first load of a run does.
void BuildCityScenery(benchmark::State& state) {
    for (auto _ : state) {
        GameRun run;
        SceneObject::Assemble("City", City::AddScenery);
    }
}
BENCHMARK(BuildCityScenery)->Unit(benchmark::kMillisecond);

/// 1280 x 720 from a chase camera's height, at a quality level, turning through the views from a downtown junction.
void DrawDowntown(benchmark::State& state) {
    constexpr int kHeadings = 8;
    const HeadlessContext context;
    GameRun run;
    Quality::SetLevel(static_cast<int>(state.range(0)));
    SceneObject::Assemble("City", City::AddScenery);
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>().cullingMask = LayerMask::All().Without(LayerNamed("Minimap"));

    int frames = 0;
    int mostTriangles = 0;
    const auto draw = [&] {
        camera.SetLocalPose({{52, 2.5f, 48}, FromEuler(5, 360.0f * static_cast<float>(frames++) / kHeadings, 0)});
        run.Frame(1.0 / 60);
        benchmark::DoNotOptimize(Renderer::Capture());
        mostTriangles = std::max(mostTriangles, Renderer::LastFrame().triangles);
    };
    while (frames < kHeadings) draw();
    for (auto _ : state) draw();
    state.SetLabel(std::string(Quality::Current().name));
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["most_triangles"] = mostTriangles;
}
BENCHMARK(DrawDowntown)->Arg(0)->Arg(1)->Iterations(48)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
