#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class SceneObject;

/// Looks over the running game after every frame and throws `ScriptError` at the first thing that no player should
/// ever meet: a logged error, a pose or a car's number that is not finite, a body or the character out of the world,
/// the player's car sunk into the ground under it, a heap that keeps growing, or a long spell in which the player is
/// neither on foot nor at the wheel.
class GameWatch {
public:
    GameWatch();

    void AfterFrame();
    /// The last checks, and a line on stderr with what was measured.
    void Finish();

    /// The heap's highest in the first samples, taken every 10 s of game time, is its baseline. Anything above that
    /// by more than this is a fault. A scene's first visit keeps what it loads, so it starts the count again.
    static constexpr size_t kHeapGrowthLimit = 16 << 20;
    static constexpr int kBaselineSamples = 12;

private:
    struct SceneMemory {
        int samples = 0;
        size_t first = 0;
        size_t last = 0;
        size_t peak = 0;
    };

    void CheckPlayerCar() const;
    void CheckObjects();
    void CheckPlayerCanAct();
    void SampleMemory();
    const Bounds& World();

    double startTime_;
    std::chrono::steady_clock::time_point startWall_;
    int startErrors_;
    int frames_ = 0;
    double lastAbleTime_;
    std::string worldScene_;
    Bounds world_;
    double nextSampleTime_ = 0;
    double sceneStartTime_ = 0;
    std::string sampledScene_;
    std::map<std::string, SceneMemory> memory_;
    size_t baseline_ = 0;
    int baselineSamplesLeft_ = kBaselineSamples;
    size_t peakResident_ = 0;
};

/// The live heap in bytes, as the allocator counts it (under AddressSanitizer, as the sanitizer does).
size_t HeapBytes();
/// The process's resident memory in bytes.
size_t ResidentBytes();
