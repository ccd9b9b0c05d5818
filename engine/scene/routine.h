#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/object.h"

/// What a routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, PhysicsStep, StepTime };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {}
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
/// Until the next physics step has been simulated.
[[nodiscard]] Wait PhysicsStep();
/// Game seconds, and at least until the next frame.
[[nodiscard]] Wait Seconds(float seconds);
/// Seconds of physics steps, and at least one step: it resumes right after the step that completes them, whatever
/// the frame rate, so that what a routine times in the simulation comes out the same at every frame rate.
[[nodiscard]] Wait StepSeconds(float seconds);
[[nodiscard]] Wait RealSeconds(float seconds);
/// Tested at once, then every frame.
[[nodiscard]] Wait Until(std::function<bool()> condition);

/// A coroutine that runs across frames. It does nothing until a component starts it or another routine awaits it.
/// Take parameters by value and hold `Ref`s across waits. Never make one from a capturing lambda: the captures would
/// be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;

        struct ResumeCaller : std::suspend_always {
            auto await_suspend(std::coroutine_handle<promise_type> self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {
        if (coroutine_.promise().exception) std::rethrow_exception(coroutine_.promise().exception);
    }

private:
    friend class RoutineScheduler;
    friend class RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// A started routine. It is destroyed when it ends, so a handle reads as empty from then on.
class RunningRoutine final : public Object {
public:
    RunningRoutine(ObjectId owner, Routine routine);

    /// Ends the routine where it waits. One that stops itself runs on to its next wait.
    void Stop();

private:
    friend class RoutineScheduler;
    friend struct Wait;

    bool IsDue() const;
    bool IsDueInStep() const;

    ObjectId owner_;
    Routine routine_;
    std::coroutine_handle<> resumeAt_;
    Wait wait_;
    double waitingSince_ = 0;
    int64_t waitingSinceFrame_ = 0;
    bool executing_ = false;
    bool stopped_ = false;
};

using RoutineHandle = Ref<RunningRoutine>;
