/*
 * Measures whether objects without a per-frame hook slow down a frame, by running the same ticking
 * components with and without idle ones around them.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/game_run.h"

namespace {

class Ticking final : public Component {
    // DoNotOptimize keeps the compiler from dropping the sum, which nothing else reads.
    void OnFrame() override { benchmark::DoNotOptimize(elapsed_ += Time::Delta()); }

    float elapsed_ = 0;
};

class Idle final : public Component {};

/// A frame of 1,000 ticking components, spread among that many objects without a per-frame hook.
void FrameAmongIdleObjects(benchmark::State& state) {
    constexpr int kTicking = 1000;
    GameRun run;
    for (int i = 0; i < kTicking; ++i) {
        SceneObject::Create("Ticking").Add<Ticking>();
        // An argument of 50,000 puts 50 idle objects after each ticking one, and 0 puts none.
        for (int j = 0; j < state.range(0) / kTicking; ++j) SceneObject::Create("Idle").Add<Idle>();
    }
    for (int i = 0; i < 10; ++i) run.Frame(1.0 / 60);
    for (auto _ : state) run.Frame(1.0 / 60);
}
BENCHMARK(FrameAmongIdleObjects)->Arg(0)->Arg(50'000)->Unit(benchmark::kMicrosecond);

}  // namespace
