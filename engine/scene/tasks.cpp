#include "engine/scene/tasks.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <thread>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/frame_phase.h"

namespace {

class TaskPool {
public:
    TaskPool() {
        try {
            for (std::jthread& worker : workers_) worker = std::jthread(std::bind_front(&TaskPool::Work, this));
        } catch (const std::system_error&) {
            // A platform without threads: the work is done where it is handed in.
        }
        OnFramePhase(FramePhase::Tasks).Add([this] { ContinueFinished(); });
    }

    bool HasWorkers() const { return workers_.front().joinable(); }

    ~TaskPool() {
        for (Task& task : tasks_) task.stop.request_stop();
    }

    void Add(ObjectId owner, std::function<void(std::stop_token)> work, std::function<void()> then) {
        Task& task = tasks_.emplace_back();
        std::packaged_task<void()> job(std::bind_front(std::move(work), task.stop.get_token()));
        task.owner = owner;
        task.done = job.get_future();
        task.then = std::move(then);
        if (!HasWorkers()) return job();
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        hasWork_.notify_one();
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
            if (!WallClock::IsSimulated() && done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                return false;
            }
            Guarded(owner, [this] {
                done.get();
                then();
            });
            return true;
        }
    };

    void Work(const std::stop_token& quit) {
        std::unique_lock lock(mutex_);
        while (hasWork_.wait(lock, quit, [this] { return !queue_.empty(); })) {
            std::packaged_task<void()> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    void ContinueFinished() {
        std::list<Task> earlier = std::exchange(tasks_, {});  // A continuation may start another task.
        earlier.remove_if(std::mem_fn(&Task::TryContinue));
        tasks_.splice(tasks_.begin(), earlier);
    }

    std::list<Task> tasks_;
    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::packaged_task<void()>> queue_;
    std::array<std::jthread, 2> workers_;  // Last, so that they are joined before the rest goes.
};

PerRun<TaskPool> pool;

}  // namespace

void Tasks::Run(const Object& owner, std::function<void(std::stop_token)> work, std::function<void()> then) {
    pool->Add(owner.Id(), std::move(work), std::move(then));
}

bool Tasks::HasWorkers() { return pool->HasWorkers(); }
