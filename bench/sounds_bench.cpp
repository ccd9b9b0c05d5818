#include <benchmark/benchmark.h>

#include "content/sounds/sounds.h"
#include "engine/scene/game_run.h"

namespace {

/// Every named clip, and the layers of every kind of engine. The budget is 200 ms.
void SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        const GameRun run;
        for (const std::string& name : Sounds::Names()) Sounds::Clip(name);
        for (const EngineVoice& voice : Resources::Load<EngineVoices>(EngineVoices::kAssetName)->voices) {
            for (const float rpm : {Sounds::kIdleRpm, Sounds::kLowRpm, Sounds::kMediumRpm, Sounds::kHighRpm}) {
                Sounds::EngineLoop(voice, rpm, EngineLoad::Pulling);
                Sounds::EngineLoop(voice, rpm, EngineLoad::Overrun);
            }
        }
    }
}
BENCHMARK(SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
