/*
 * Hands work to a small pool of threads and finishes it on the main one. Each task pairs the
 * future of its work with a continuation and the id of its owner. Once per Tasks phase the pool
 * goes over its list, drops tasks whose owner is gone and continues those that are ready.
 */
#include "engine/scene/tasks.h"

#include <chrono>
#include <future>
#include <list>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/core/work_queue.h"
#include "engine/scene/frame_phase.h"

namespace {

class TaskPool {
public:
    TaskPool() {
        OnFramePhase(FramePhase::Tasks).Add([this] { ContinueFinished(); });
    }

    bool HasWorkers() const { return workers_.HasThreads(); }

    ~TaskPool() {
        // Runs before any member is destroyed, so work in progress has been asked to stop by the
        // time `workers_` joins its threads.
        for (Task& task : tasks_) task.stop.request_stop();
    }

    void Add(ObjectId owner, std::function<void(std::stop_token)> work, std::function<void()> then) {
        Task& task = tasks_.emplace_back();
        task.owner = owner;
        task.then = std::move(then);
        task.done = workers_.Add(std::bind_front(std::move(work), task.stop.get_token()));
    }

private:
    struct Task {
        ObjectId owner;
        std::stop_source stop;
        std::future<void> done;
        std::function<void()> then;

        /// True once nothing more is to be done about it.
        bool TryContinue() {
            if (!owner.Find()) {
                stop.request_stop();
                return true;
            }
            // On a simulated clock this poll is skipped and `done.get()` below blocks instead, so
            // the frame of the continuation does not depend on thread timing.
            if (!WallClock::IsSimulated() && done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                return false;
            }
            Guarded(owner, [this] {
                // Rethrows what the work threw, which skips `then`.
                done.get();
                then();
            });
            return true;
        }
    };

    void ContinueFinished() {
        std::list<Task> earlier = std::exchange(tasks_, {});  // A continuation may start another task.
        earlier.remove_if(std::mem_fn(&Task::TryContinue));
        // Unfinished tasks go back in front of those that continuations have just added, which
        // keeps the order of starting.
        tasks_.splice(tasks_.begin(), earlier);
    }

    std::list<Task> tasks_;
    WorkQueue workers_{2};  // Last, so that its threads are joined before the rest goes.
};

PerRun<TaskPool> pool;

}  // namespace

void Tasks::Run(const Object& owner, std::function<void(std::stop_token)> work, std::function<void()> then) {
    pool->Add(owner.Id(), std::move(work), std::move(then));
}

bool Tasks::HasWorkers() { return pool->HasWorkers(); }
