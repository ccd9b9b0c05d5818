/*
 * Advances the run's clock once per frame, then lets physics catch up in fixed steps. BeginFrame
 * adds the frame's length to real and game time, and NextStep is then called until it returns
 * false. While a step is active, Delta and Now report step time instead of frame time. The wall
 * clock reads the system's local time, or follows the run's real time once simulated.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "engine/core/per_run.h"

namespace {

struct Clock {
    double now = 0;
    double realNow = 0;
    double steppedUntil = 0;
    float delta = 0;
    float realDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    int64_t frameCount = 0;
    bool inStep = false;
    std::optional<int64_t> simulatedStartTicks;
};

PerRun<Clock> runClock;

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, WallClock::kTicksPerSecond>>;

int64_t RunTicks() { return std::llround(runClock->realNow * WallClock::kTicksPerSecond); }

}  // namespace

float Time::Delta() { return runClock->inStep ? runClock->fixedDelta : runClock->delta; }
double Time::Now() { return runClock->inStep ? runClock->steppedUntil : runClock->now; }
float Time::RealDelta() { return runClock->realDelta; }
double Time::RealNow() { return runClock->realNow; }
int64_t Time::FrameCount() { return runClock->frameCount; }
float Time::FixedDelta() { return runClock->fixedDelta; }
double Time::StepNow() { return runClock->steppedUntil; }
bool Time::InPhysicsStep() { return runClock->inStep; }
float Time::Scale() { return runClock->scale; }
// A negative scale becomes 0, which halts game time while real time goes on.
void Time::SetScale(float scale) { runClock->scale = std::max(scale, 0.0f); }

void Time::SetFixedDelta(float seconds) {
    // Written as a negated comparison so that NaN is rejected as well.
    if (!(seconds >= 1e-4f)) throw std::invalid_argument("a physics step must last at least 0.1 ms");
    runClock->fixedDelta = seconds;
}

float Time::StepFraction() {
    return std::clamp(static_cast<float>((runClock->now - runClock->steppedUntil) / runClock->fixedDelta), 0.0f, 1.0f);
}

void Time::detail::BeginFrame(double realSeconds) {
    Clock& state = *runClock;
    // The cap comes before the scale: a 0.5 s frame at scale 2 adds 0.2 s of game time but 0.5 s
    // of real time.
    const double gameSeconds = std::min<double>(realSeconds, kMaxDelta) * state.scale;
    state.realDelta = static_cast<float>(realSeconds);
    state.realNow += realSeconds;
    state.delta = static_cast<float>(gameSeconds);
    state.now += gameSeconds;
    ++state.frameCount;
}

bool Time::detail::NextStep() {
    constexpr double kRounding = 1e-7;  // Frames as long as a step get exactly one each.
    Clock& state = *runClock;
    // With steps of 0.02 s, a first frame of 0.05 s gives steps ending at 0.02 and 0.04. The third
    // call would need 0.06, so it clears the flag, and StepFraction is then 0.5.
    state.inStep = state.steppedUntil + state.fixedDelta <= state.now + kRounding;
    if (state.inStep) state.steppedUntil += state.fixedDelta;
    return state.inStep;
}

int64_t WallClock::Ticks(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Counting days from 1 January of year 1 makes that midnight tick 0.
    const auto date = sys_days(std::chrono::year(year) / month / day) - sys_days(1y / January / 1);
    return TickDuration(date + hours(hour) + minutes(minute) + seconds(second)).count();
}

int64_t WallClock::Now() {
    using namespace std::chrono;
    if (runClock->simulatedStartTicks) return *runClock->simulatedStartTicks + RunTicks();
    const auto now = system_clock::now();
    const std::time_t unixTime = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&unixTime, &local);
    // The system clock counts from 1970 in UTC, so both the ticks up to 1970 and the local offset
    // from UTC are added.
    return Ticks(1970, 1, 1) + duration_cast<TickDuration>(now.time_since_epoch() + seconds(local.tm_gmtoff)).count();
}

// Stores the reading the clock would have had at the run's start. Three seconds in, 30,000,000
// ticks are taken off here and added back by Now.
void WallClock::Simulate(int64_t ticks) { runClock->simulatedStartTicks = ticks - RunTicks(); }

bool WallClock::IsSimulated() { return runClock->simulatedStartTicks.has_value(); }
