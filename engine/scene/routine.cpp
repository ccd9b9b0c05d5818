/*
 * Runs coroutines across frames and makes timed calls. `Resume` points `executing_` at a routine
 * and lets it run; at the next `co_await` on a `Wait`, `await_suspend` records in that routine
 * what it waits for and since when, and control returns to `Resume`. The loops, called at fixed
 * points of the frame, then pick those that are due. Routines and calls may be added or stopped
 * while the loops run, so entries are emptied in place and swept out at one point.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace {

PerRun<RoutineScheduler> scheduler;

/// A wait of 0.1f seconds is six frames of 1/60 s, although 0.1f is a little more than 0.1.
constexpr double kRounding = 1e-6;

double ClockFor(Wait::Kind kind) {
    if (kind == Wait::Kind::StepTime) return Time::StepNow();
    return kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
}

}  // namespace

Wait NextFrame() { return {Wait::Kind::Frame}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }
Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
Wait StepSeconds(float seconds) { return {Wait::Kind::StepTime, seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Frame, 0, std::move(condition)}; }

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
    RunningRoutine& routine = *scheduler->executing_;
    // With nested routines this is the innermost coroutine, so resuming goes straight to where the
    // wait is. The callers continue as each inner one ends.
    routine.resumeAt_ = coroutine;
    routine.waitingSince_ = ClockFor(kind);
    routine.waitingSinceFrame_ = Time::FrameCount();
    routine.wait_ = std::move(*this);
}

RunningRoutine::RunningRoutine(ObjectId owner, Routine routine)
    : owner_(owner), routine_(std::move(routine)), resumeAt_(routine_.coroutine_) {}

void RunningRoutine::Stop() { scheduler->Stop(*this); }

bool RunningRoutine::IsDue() const {
    if (wait_.kind == Wait::Kind::EndOfFrame || wait_.kind == Wait::Kind::PhysicsStep) return false;
    if (wait_.kind == Wait::Kind::StepTime) return false;
    // For a plain frame wait `seconds` is 0, so the frame count decides: a wait begun in frame 7
    // is due from frame 8.
    return Time::FrameCount() > waitingSinceFrame_ && ClockFor(wait_.kind) - waitingSince_ + kRounding >= wait_.seconds;
}

bool RunningRoutine::IsDueInStep() const {
    // The first comparison makes even a wait of 0 seconds last for one step.
    return wait_.kind == Wait::Kind::StepTime && Time::StepNow() > waitingSince_ &&
           Time::StepNow() - waitingSince_ + kRounding >= wait_.seconds;
}

RoutineScheduler& RoutineScheduler::Get() { return *scheduler; }

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
    // The handle is taken before the first resumption, because a routine that ends without waiting
    // is destroyed there. The caller then gets an empty handle.
    const RoutineHandle handle = *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    Resume(*handle);
    return handle;
}

void RoutineScheduler::Stop(RunningRoutine& routine) {
    routine.stopped_ = true;
    // A coroutine cannot be destroyed while it is running. `Resume` finds `stopped_` set when
    // control comes back, and calls this again.
    if (routine.executing_) return;
    routine.executing_ = true;  // Its locals are about to be destroyed, and may try to stop it again.
    // The slot is emptied and not erased, because the loops that resume routines are counting
    // through the list by index.
    std::ranges::find(routines_, &routine, &std::unique_ptr<RunningRoutine>::get)->reset();
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    // A routine may start another while it runs, so the outer one is remembered and put back
    // afterwards.
    RunningRoutine* outer = std::exchange(executing_, &routine);
    routine.executing_ = true;
    // Starts as true so that a throw from the condition or the routine, which skips the assignment
    // below, counts as the end.
    bool finished = true;
    Guarded(routine.owner_, [&] {
        // While the condition is false the stored wait stays as it is, so it is tested again in
        // the next frame.
        if (!routine.wait_.condition || routine.wait_.condition()) routine.resumeAt_.resume();
        routine.routine_.await_resume();
        finished = routine.routine_.coroutine_.done();
    });
    routine.executing_ = false;
    executing_ = outer;
    if (finished || routine.stopped_) Stop(routine);
}

void RoutineScheduler::ResumeForFrame() {
    std::erase(routines_, nullptr);
    // The count is fixed first: routines started during the loop have already run to their first
    // wait.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i] && routines_[i]->IsDue()) Resume(*routines_[i]);
    }
}

void RoutineScheduler::ResumeWaitingFor(Wait::Kind moment) {
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i] && routines_[i]->wait_.kind == moment) Resume(*routines_[i]);
    }
}

void RoutineScheduler::ResumeAfterStep() {
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine* routine = routines_[i].get();
        if (!routine) continue;
        if (routine->wait_.kind == Wait::Kind::PhysicsStep || routine->IsDueInStep()) Resume(*routine);
    }
}

void RoutineScheduler::CallAfter(ObjectId owner, float seconds, std::function<void()> call) {
    // The tolerance is taken off here: a call made at 2 s for 0.5 s later falls due at 2.499999 s.
    calls_.push_back({owner, Time::Now() + seconds - kRounding, std::move(call)});
}

void RoutineScheduler::CancelCalls(ObjectId owner) {
    for (TimedCall& timed : calls_) {
        // Only the owner is cleared, since this may be called from within `MakeDueCalls`, whose
        // final sweep removes the entry.
        if (timed.owner == owner) timed.owner = {};
    }
}

void RoutineScheduler::MakeDueCalls() {
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        if (calls_[i].due > Time::Now() || !calls_[i].owner.Find()) continue;
        // Taken out of the list before it runs, because the call may add others and so move the
        // list's storage.
        const TimedCall timed = std::exchange(calls_[i], {});
        Guarded(timed.owner, timed.call);
    }
    std::erase_if(calls_, [](const TimedCall& timed) { return !timed.owner.Find(); });
}
