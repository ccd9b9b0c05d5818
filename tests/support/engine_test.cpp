/*
 * Runs a game inside a test: the constructor captures the log and starts a run, which the helpers
 * advance frame by frame.
 */
#include "tests/support/engine_test.h"

#include "engine/core/random.h"

EngineTest::EngineTest() {
    Log::Redirect([this](LogLevel level, std::string_view text) { log_[level].emplace_back(text); });
    Restart();
}

EngineTest::~EngineTest() {
    // The run ends while the log is still captured, so errors logged during its shutdown fail the
    // test too.
    Quit();
    Log::Redirect(nullptr);
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::IsEmpty());
}

void EngineTest::Restart(Registry registry, const std::function<void()>& prepare) {
    run_.emplace(std::move(registry));
    Random::Seed(1);
    WallClock::Simulate(WallClock::Ticks(2030, 1, 1, 12));
    if (prepare) prepare();
    run_->Start();
}

void EngineTest::RunFrames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) run_->Frame(frameSeconds);
}

// Rounded to whole frames of 1/60 s: 0.1 s gives 6 frames, and 0.005 s gives none.
void EngineTest::RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += kFrame) RunFrames();
    return condition();
}

void glm::PrintTo(const Vec2& vector, std::ostream* out) { *out << Value::Of(vector).ToString(); }
void glm::PrintTo(const Vec3& vector, std::ostream* out) { *out << Value::Of(vector).ToString(); }
