#include <benchmark/benchmark.h>

#include "content/sounds/sounds.h"
#include "engine/scene/game_run.h"

namespace {

/// Every named clip, and the layers of every kind of engine, each made on a thread of its own and waited for. The
/// budget is 200 ms.
void SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        const GameRun run;
        std::vector<std::shared_ptr<AudioClip>> clips;
        for (const std::string& name : Sounds::Names()) clips.push_back(Sounds::Clip(name));
        for (const EngineVoice& voice : Resources::Load<EngineVoices>(EngineVoices::kAssetName)->voices) {
            for (const float rpm : {Sounds::kIdleRpm, Sounds::kLowRpm, Sounds::kMediumRpm, Sounds::kHighRpm}) {
                clips.push_back(Sounds::EngineLoop(voice, rpm, EngineLoad::Pulling));
                clips.push_back(Sounds::EngineLoop(voice, rpm, EngineLoad::Overrun));
            }
        }
        for (const auto& clip : clips) benchmark::DoNotOptimize(clip->Samples().data());
    }
}
BENCHMARK(SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
