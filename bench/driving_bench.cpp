#include <chrono>

#include <benchmark/benchmark.h>

#include "app/game_registry.h"
#include "content/city/city_plan.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/headless_context.h"
#include "engine/render/mesh_renderer.h"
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

/// In the car at the foot of a downtown street, at full throttle.
Ref<Kel_EnterExitVehicle> StartDowntown(GameRun& run, int quality) {
    run.Start();
    run.Frame(kFrame);
    Quality::SetLevel(quality);
    const Ref<Kel_EnterExitVehicle> car = Scenes::Find<Kel_EnterExitVehicle>();
    Scenes::Find<Kel_EnterExitPlayer>()->GetInImmediately(car);
    Zolt::Transport(car->CarController(), {-50 + City::kLaneOffset, City::kRoadLevel, -90}, {});
    Zolt_InputManager::Instance()->OverrideInputs({.throttleInput = 0.6f});
    return car;
}

/// The whole game at 1280 x 720 and a quality level, with traffic, HUD and minimap, as the player drives downtown.
void DriveDowntown(benchmark::State& state) {
    const HeadlessContext context;
    GameRun run(MakeGameRegistry());
    const Ref<Kel_EnterExitVehicle> car = StartDowntown(run, static_cast<int>(state.range(0)));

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

/// The same drive, with the parked cars drawn and left out by turns of a few frames, so that the machine's other work
/// weighs on both alike. The counter is how much longer a frame takes with them.
void ParkedCarsOnTheDrive(benchmark::State& state) {
    constexpr int kFramesATurn = 8;
    const HeadlessContext context;
    GameRun run(MakeGameRegistry());
    StartDowntown(run, static_cast<int>(state.range(0)));
    const Ref<SceneObject> parked = Scenes::FindObject("Parked Cars");
    std::vector<Ref<Component>> drawn;
    for (const Ref<MeshRenderer> renderer : parked->GetAllInChildren<MeshRenderer>()) drawn.emplace_back(renderer);
    for (const Ref<ContactShadow> shadow : parked->GetAllInChildren<ContactShadow>()) drawn.emplace_back(shadow);

    for (int frame = 0; frame < 30; ++frame) run.Frame(kFrame);
    std::array<double, 2> seconds{};
    int frame = 0;
    for (auto _ : state) {
        const bool shown = frame++ / kFramesATurn % 2 == 0;
        if (frame % kFramesATurn == 1) {
            for (const Ref<Component> component : drawn) component->SetEnabled(shown);
        }
        const auto start = std::chrono::steady_clock::now();
        run.Frame(kFrame);
        benchmark::DoNotOptimize(Renderer::Capture());
        seconds[shown ? 1 : 0] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetLabel(std::string(Quality::Current().name));
    state.counters["frame_with_over_without"] = seconds[1] / seconds[0];
}
BENCHMARK(ParkedCarsOnTheDrive)->Arg(0)->Arg(1)->Iterations(320)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
