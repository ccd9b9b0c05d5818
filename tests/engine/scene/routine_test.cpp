/*
 * Runs coroutines, timed calls and background tasks on small Host components, and checks when they
 * end and what ends them early. A routine runs to its first wait inside StartRoutine, and goes on
 * while RunFrames moves the clock. The coroutines report through pointers to a test's locals, so
 * those must outlive the routines. Errors thrown in routines and tasks are expected in the log,
 * which TakeLog reads.
 */
#include <thread>

#include "engine/core/scope_exit.h"
#include "engine/scene/tasks.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Host final : public Component {
public:
    int calls = 0;

    void Count() { ++calls; }

    static void Describe(TypeBuilder<Host>& type) { type.Method("Count", &Host::Count); }
};

using RoutineTest = EngineTest;

Routine NoteFrameAfter(Wait wait, int64_t* frame) {
    co_await wait;
    *frame = Time::FrameCount();
}

// The loop never returns, so the guard sets ended only when the coroutine itself is destroyed.
// Taking action by value keeps it alive inside the coroutine between frames.
Routine EachFrame(std::function<void()> action, bool* ended) {
    const ScopeExit note([ended] { *ended = true; });
    while (true) {
        action();
        co_await NextFrame();
    }
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("out of fuel");
}

// Leaves 2 in count when inner returns and 1 when it throws, as the second increment is then not
// reached.
Routine CountAround(Routine inner, int* count) {
    ++*count;
    co_await inner;
    ++*count;
}

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    Time::SetScale(0.5f);
    // The numbers follow from 60 frames a second at half scale: 0.1 real seconds take 6 frames,
    // while 0.1 game seconds last 0.2 real ones and take 12. A condition that already holds ends
    // its wait in frame 0.
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 1},
        {EndOfFrame(), 1},
        {PhysicsStep(), 3},
        {Seconds(0.1f), 12},
        {RealSeconds(0.1f), 6},
        {Until([] { return Time::FrameCount() >= 4; }), 4},
        {Until([] { return true; }), 0},
    };
    std::array<int64_t, std::size(cases)> frames;
    // Tells a wait that never ended from one that ended in frame 0.
    frames.fill(-1);
    Host& host = Spawn<Host>();
    for (size_t i = 0; i < frames.size(); ++i) host.StartRoutine(NoteFrameAfter(cases[i].first, &frames[i]));
    RunFrames(20);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], cases[i].second) << "case " << i;
}

Routine NoteStepTimeAfter(float seconds, double* at) {
    co_await StepSeconds(seconds);
    *at = Time::StepNow();
}

TEST_F(RoutineTest, AWaitInStepTimeEndsAfterTheSameStepsAtEveryFrameRate) {
    for (const double fps : {20.0, 60.0, 144.0}) {
        Restart();
        Host& host = Spawn<Host>();
        RunFrames(3, 1 / fps);
        const double start = Time::StepNow();
        std::array<double, 3> ends{-1, -1, -1};
        const std::array<float, 3> waits{0, 0.02f, 0.2f};
        for (size_t i = 0; i < waits.size(); ++i) host.StartRoutine(NoteStepTimeAfter(waits[i], &ends[i]));
        RunFrames(static_cast<int>(fps), 1 / fps);
        for (size_t i = 0; i < waits.size(); ++i) {
            // A wait of 0 still takes one whole step, hence the larger of the two.
            EXPECT_NEAR(ends[i] - start, std::max(waits[i], Time::FixedDelta()), 1e-6) << fps << " fps, case " << i;
        }
    }
}

TEST_F(RoutineTest, ARoutineMayEndItselfInEveryWayAndSurvivesOnlyDisabling) {
    using Action = void (*)(Host&, RoutineHandle);
    const std::pair<Action, bool> cases[] = {
        {[](Host&, RoutineHandle self) { Component::StopRoutine(self); }, true},
        {[](Host& host, RoutineHandle) { host.StopAllRoutines(); }, true},
        {[](Host& host, RoutineHandle) { host.Owner().SetActive(false); }, true},
        {[](Host& host, RoutineHandle) { host.Owner().Destroy(); }, true},
        {[](Host& host, RoutineHandle) { host.Destroy(); }, true},
        {[](Host& host, RoutineHandle) { host.SetEnabled(false); }, false},
    };
    for (const auto& [action, ends] : cases) {
        Host& host = Spawn<Host>();
        RoutineHandle handle;
        int passes = 0;
        bool ended = false;
        // The first pass runs inside StartRoutine, before handle is assigned, so the action waits
        // for the second.
        const auto pass = [&, action = action] {
            if (++passes == 2) action(host, handle);
        };
        handle = host.StartRoutine(EachFrame(pass, &ended));
        EXPECT_EQ(passes, 1);
        RunFrames(3);
        // One pass at the start and one in each of 3 frames make 4; a routine that ended itself in
        // its second pass stays at 2.
        EXPECT_EQ(passes, ends ? 2 : 4);
        EXPECT_EQ(ended, ends);
        EXPECT_EQ(!handle, ends);
        // The disabled host's routine still runs and points at passes and ended, which go out of
        // scope here. In the other cases the handle is already empty.
        Component::StopRoutine(handle);
    }
}

TEST_F(RoutineTest, AnAwaitedRoutineReturnsToItsCallerOrTakesItDown) {
    Host& host = Spawn<Host>();
    int64_t frame = 0;
    int finished = 0;
    int failed = 0;
    host.StartRoutine(CountAround(NoteFrameAfter(NextFrame(), &frame), &finished));
    const RoutineHandle failing = host.StartRoutine(CountAround(Fail(), &failed));
    RunFrames();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(failing);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("(Host): out of fuel")));
}

TEST_F(RoutineTest, TimedCallsOutliveDeactivationButNotTheirComponent) {
    Host& inactive = Spawn<Host>();
    inactive.CallAfter(0.5f, "Count");
    inactive.Owner().SetActive(false);
    Host& destroyed = Spawn<Host>();
    destroyed.CallAfter(0.5f, [] { ADD_FAILURE(); });
    destroyed.Owner().Destroy(0.25f);
    Host& cancelled = Spawn<Host>();
    // Even a delay of 0 must not call at once, or the failure would come before CancelCalls.
    cancelled.CallAfter(0, [] { ADD_FAILURE(); });
    cancelled.CancelCalls();

    // 29 frames last 0.483 s, just short of 0.5. The 60 after them go far past it, and still only
    // one call is counted.
    RunFrames(29);
    EXPECT_EQ(inactive.calls, 0);
    RunFrames(60);
    EXPECT_EQ(inactive.calls, 1);
}

TEST_F(RoutineTest, ATaskContinuesOnTheMainThreadUnlessItFailsOrItsOwnerDies) {
    ASSERT_TRUE(Tasks::HasWorkers());  // So the work must run on another thread.
    Host& host = Spawn<Host>();
    std::thread::id worker;
    std::thread::id continuation;
    Tasks::Run(
        host, [&](const auto&) { worker = std::this_thread::get_id(); },
        [&] { continuation = std::this_thread::get_id(); });
    Tasks::Run(
        host, [](const auto&) { throw std::runtime_error("no mesh"); }, [] { ADD_FAILURE(); });
    {
        // The work loops until a stop is requested, which the owner's death at the end of this
        // block has to bring about.
        const Object owner;
        const auto untilStopped = [](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
        };
        Tasks::Run(owner, untilStopped, [] { ADD_FAILURE(); });
    }
    RunFrames();
    EXPECT_EQ(continuation, std::this_thread::get_id());
    EXPECT_NE(worker, continuation);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("no mesh")));
}

}  // namespace
