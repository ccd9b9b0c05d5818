#include <benchmark/benchmark.h>

#include "app/game_registry.h"
#include "content/city/city_plan.h"
#include "engine/render/headless_context.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_run.h"
#include "engine/scene/scenes.h"
#include "vehicle/core/zolt.h"
#include "vehicle/enter_exit/enter_exit_player.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"
#include "vehicle/input/input_manager.h"

namespace {

constexpr double kFrame = 1.0 / 30;

/// The whole game at 1280 x 720 and a quality level, with traffic, HUD and minimap, as the player drives downtown.
void DriveDowntown(benchmark::State& state) {
    const HeadlessContext context;
    GameRun run(MakeGameRegistry());
    run.Start();
    run.Frame(kFrame);
    Quality::SetLevel(static_cast<int>(state.range(0)));

    const Ref<Kel_EnterExitVehicle> car = Scenes::Find<Kel_EnterExitVehicle>();
    Scenes::Find<Kel_EnterExitPlayer>()->GetInImmediately(car);
    Zolt::Transport(car->CarController(), {-50 + City::kLaneOffset, City::kRoadLevel, -90}, {});
    Zolt_InputManager::Instance()->OverrideInputs({.throttleInput = 0.6f});

    int mostTriangles = 0;
    const auto play = [&] {
        run.Frame(kFrame);
        benchmark::DoNotOptimize(Renderer::Capture());
        mostTriangles = std::max(mostTriangles, Renderer::LastFrame().triangles);
    };
    for (int frame = 0; frame < 30; ++frame) play();
    for (auto _ : state) play();
    state.SetLabel(std::string(Quality::Current().name));
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["most_triangles"] = mostTriangles;
    state.counters["kmh"] = car->CarController()->speed;
}
BENCHMARK(DriveDowntown)->Arg(0)->Arg(1)->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
