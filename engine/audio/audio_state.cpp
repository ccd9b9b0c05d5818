/*
 * Holds the one state that sources, listener and mixer share, and its pausable clock.
 */
#include "engine/audio/audio_state.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {
PerRun<AudioState> state;
}

AudioState& AudioState::Get() { return *state; }

// Paused at 10 after 3 seconds of earlier pauses, it stays at 7.
double AudioState::UnpausedClock() const { return (paused ? pausedSince : Time::RealNow()) - timeSpentPaused; }
