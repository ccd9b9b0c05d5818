#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

/// Resumes the run's routines and makes its timed calls, each in the order they were started.
class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(ObjectId owner, Routine routine);
    void Stop(RunningRoutine& routine);

    void ResumeForFrame();
    void ResumeWaitingFor(Wait::Kind moment);
    /// Those waiting for a step, and those whose step time has run out.
    void ResumeAfterStep();

    /// The call is dropped if the owner dies first.
    void CallAfter(ObjectId owner, float seconds, std::function<void()> call);
    void CancelCalls(ObjectId owner);
    void MakeDueCalls();

private:
    friend struct Wait;

    struct TimedCall {
        ObjectId owner;
        double due;
        std::function<void()> call;
    };

    void Resume(RunningRoutine& routine);

    std::vector<std::unique_ptr<RunningRoutine>> routines_;  // Ended ones leave a gap until the next frame.
    RunningRoutine* executing_ = nullptr;
    std::vector<TimedCall> calls_;
};
