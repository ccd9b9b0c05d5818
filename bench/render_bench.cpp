/*
 * Measures how long it takes to draw a fixed town at several quality levels, by day and on a rainy
 * night. BuildTown lays out blocks, lights, a car and a camera, with BlockMesh making the towers.
 * DrawTown then sets the hour and the weather, runs one frame and times repeated captures of it.
 * The run does not advance while timing, so the figure is that of rendering and reading back,
 * without the game's frame work.
 */
#include <benchmark/benchmark.h>

#include "content/cars/car_body.h"
#include "content/materials.h"
#include "content/meshes/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/headless_context.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_run.h"
#include "engine/weather/weather_system.h"

namespace {

// The pavements are 38 wide, which leaves streets of 12 between them.
constexpr float kBlockPitch = 50;

/// A tower with windows on a pavement, among trees and lamp posts.
std::shared_ptr<Mesh> BlockMesh(int floors) {
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0xC9C4B8)).Block({}, {38, 0.15f, 38});
    mesh.Paint(Color::Hex(floors % 2 ? 0xE8D5B5 : 0xD08060)).Block({}, {30, 3 * floors + 1, 30});
    // The same trees, lamp post and windows are made four times, turned to face each side of the
    // tower.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto side = mesh.At({}, yaw);
        for (int x = -12; x <= 12; x += 8) {
            mesh.Paint(Color::Hex(0x5FA348)).Sphere({x, 4, 17.5f}, Vec3(1.6f), 10);
            mesh.Paint(Color::Hex(0x6B4A32)).Cylinder({x, 0, 17.5f}, {x, 3, 17.5f}, 0.15f);
        }
        mesh.Cylinder({0, 0, 18.5f}, {0, 7, 18.5f}, 0.08f).Slot(1);
        for (int i = 0; i < floors * 9; ++i) {
            // Nine windows to a floor, by integer division: i = 0 is at x = -12 and height 2, i =
            // 8 at x = 12, and i = 9 starts the next floor at height 5. A tower of 3 floors has 27
            // on each side.
            mesh.Paint(Color::Hex(0x40566E, i % 5 < 2)).Panel({i % 9 * 3 - 12, i / 9 * 3 + 2, 15}, {1.4f, 1.6f});
        }
    }
    return mesh.Build();
}

Light& AddLight(SceneObject& parent, Vec3 position, LightType type, float range) {
    Light& light = parent.AddChild("Light", position).Add<Light>();
    light.type = type;
    light.range = range;
    light.color = Color::Hex(0xFFDDA8);
    light.intensity = 1.5f;
    light.glowSize = 1.5f;
    light.nightOnly = true;
    return light;
}

/// A grid of streets that stays the same as the game's own scenery changes, seen from behind a car.
void BuildTown(SceneObject& town) {
    const auto ground = MeshBuilder().Paint(Color::Hex(0x5C6068)).Floor(Rect{Vec2(-2000), Vec2(2000)}, 0).Build();
    MeshRenderer::AddTo(town, ground, {Materials::Ground()}).castShadows = false;
    for (int i = 0; i < 64; ++i) {
        // The half in 3.5 puts a street, not a block, at x = 0: the nearest columns are centred on
        // -25 and 25, so the car at x = 2 has a clear road from -6 to 6. The rows run from z = -35
        // to 315, mostly ahead of the camera.
        SceneObject& block = town.AddChild("Block", (Vec3(i % 8, 0, i / 8) - Vec3(3.5f, 0, 0.7f)) * kBlockPitch);
        // Heights go from 3 to 9 floors in a fixed order: blocks 0, 1 and 2 get 3, 8 and 6. The
        // order repeats after 7 blocks while a row has 8, so neighbouring rows differ.
        MeshRenderer::AddTo(block, BlockMesh(3 + i * 5 % 7), {Materials::Matte(), Materials::Window()});
        // Two lamps to a block and the car's two make 130 lights.
        for (const float x : {-19.0f, 19.0f}) AddLight(block, {x, 7, 0}, LightType::Pool, 14);
    }
    SceneObject& car = town.AddChild("Car", {2, 0, 0});
    BuildCarBody(car, CarModels().back(), CarDetail::Player);
    for (const float x : {-0.6f, 0.6f}) AddLight(car, {x, 0.7f, 2}, LightType::Spot, 40);
    town.AddChild("Camera", {2, 2.4f, -6.5f}, FromEuler(8, 0, 0)).Add<Camera>();
}

/// A frame at 1280 x 720, read back into memory so that the driver has finished it.
void DrawTown(benchmark::State& state, int hour, const std::string& weatherName) {
    // Declared before the run, so that it outlives what the run has drawn with.
    const HeadlessContext context;
    GameRun run;
    Quality::SetLevel(static_cast<int>(state.range(0)));
    WeatherSystem& weather = SceneObject::Assemble("Town", BuildTown).Add<WeatherSystem>();
    weather.SetHour(hour);
    weather.SetWeather(weatherName);
    run.Frame(1.0 / 60);
    // An untimed capture first, which keeps the one-off costs of a first drawing out of the
    // figures.
    Renderer::Capture();
    for (auto _ : state) benchmark::DoNotOptimize(Renderer::Capture());
    state.counters["triangles"] = Renderer::LastFrame().triangles;
    state.counters["shadowTriangles"] = Renderer::LastFrame().shadowTriangles;
}

void AtEachQuality(benchmark::internal::Benchmark* benchmark) {
    // The range includes both ends, so levels 0, 1 and 2 are run. Processor time is taken for the
    // whole process, which counts threads other than this one.
    benchmark->ArgName("quality")
        ->DenseRange(0, 2)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(DrawTown, Morning, 9, "Clear")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawTown, RainyNight, 23, "Rainy")->Apply(AtEachQuality);

}  // namespace
