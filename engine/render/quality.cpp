/*
 * Keeps the level chosen for the current run as an index into a fixed table, and works out a
 * default from the driver for as long as none has been set.
 */
#include "engine/render/quality.h"

#include <optional>
#include <thread>

#include "engine/core/per_run.h"
#include "engine/render/renderer.h"

namespace {

constexpr std::array<QualityLevel, 4> kLevels{{
    {"Low", 0, 0, false, 1, 0.7f},
    {"Medium", 1024, 80, false, 1, 1},
    {"High", 2048, 120, true, 4, 1.4f},
    {"Ultra", 2048, 180, true, 4, 2},
}};

PerRun<std::optional<int>> chosenLevel;

int LevelForDriver() {
    constexpr unsigned kCoresForShadows = 4;
    // Asked only once. The standard lets the count be 0 where it is unknown, which then counts as
    // too few cores.
    static const bool canAffordShadows = std::thread::hardware_concurrency() >= kCoresForShadows;
    if (Renderer::IsStarted() && !Renderer::IsSoftware()) return 2;
    return canAffordShadows ? 1 : 0;
}

}  // namespace

std::span<const QualityLevel> Quality::Levels() { return kLevels; }

// The default is not stored, so it can rise to 2 once a hardware driver has started.
int Quality::Level() { return chosenLevel->value_or(LevelForDriver()); }

void Quality::SetLevel(int level) { *chosenLevel = std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1); }

const QualityLevel& Quality::Current() { return kLevels[Level()]; }
