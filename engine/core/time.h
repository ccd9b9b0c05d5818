#pragma once

#include <cstdint>

/// The run's clock, in seconds. It moves only with the frames, so a test sets it by choosing their length.
namespace Time {

/// Game time since the last frame; during a physics step, the step's length.
float Delta();
/// Game time since the run started; during a physics step, the time at the step's end.
double Now();
/// Like `Delta` and `Now`, but neither scaled nor capped.
float RealDelta();
double RealNow();
int64_t FrameCount();

/// The length of a physics step.
float FixedDelta();
/// Game time at the end of the last physics step; during a step, at the end of this one. It moves by whole steps.
double StepNow();
void SetFixedDelta(float seconds);
bool InPhysicsStep();
/// How far this frame lies beyond the last physics step, as a share of a step.
float StepFraction();

/// Game seconds per real second.
float Scale();
void SetScale(float scale);

/// A longer frame counts as this long, so that a stall never becomes a burst of physics steps.
inline constexpr float kMaxDelta = 0.1f;

namespace detail {
void BeginFrame(double realSeconds);
/// Enters the next physics step if one is due; otherwise returns to frame time.
bool NextStep();
}  // namespace detail

}  // namespace Time

/// Local date and time, in ticks of 100 ns since 1 January of year 1.
namespace WallClock {

inline constexpr int64_t kTicksPerSecond = 10'000'000;

int64_t Now();
int64_t Ticks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
/// For the rest of the run the clock reads `ticks` at this moment, and moves with the frames.
void Simulate(int64_t ticks);
bool IsSimulated();

}  // namespace WallClock
