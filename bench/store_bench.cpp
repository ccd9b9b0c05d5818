#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/scene/game_run.h"
#include "engine/storage/store.h"

namespace {

/// A save with that many keys, for as long as this lives.
struct FilledSave {
    std::filesystem::path directory = std::filesystem::temp_directory_path() / fmt::format("forecourt-{}", getpid());

    explicit FilledSave(int64_t keys) {
        GameRun run;
        Store::Open(directory);
        for (int i = 0; i < keys; ++i) Store::SetInt(fmt::format("{:036}_price", i), i);
    }
    ~FilledSave() { std::filesystem::remove_all(directory); }
};

/// A frame that changes three keys.
void CommitAmongKeys(benchmark::State& state) {
    const FilledSave save(state.range(0));
    GameRun run;
    Store::Open(save.directory);
    int value = 0;
    for (auto _ : state) {
        for (const char* key : {"money_amount", "bank_money_amount", "car_price"}) Store::SetInt(key, ++value);
        run.Frame(1.0 / 60);
    }
}
BENCHMARK(CommitAmongKeys)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

/// 3,000 keys is a save after some hours of trading: each car that has passed through the gallery leaves its keys.
void OpenSaveWithKeys(benchmark::State& state) {
    const FilledSave save(state.range(0));
    for (auto _ : state) {
        const GameRun run;
        Store::Open(save.directory);
    }
}
BENCHMARK(OpenSaveWithKeys)->Arg(100)->Arg(3'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
