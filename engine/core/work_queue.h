#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

/// Threads of its own that take work in the order in which it is handed in. The work must touch only what it owns:
/// no `Ref`, no `PerRun`, no log. Where no thread can be started, work is done where it is handed in.
class WorkQueue {
public:
    explicit WorkQueue(int threads);
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// False where no thread could be started, and work is done where it is handed in.
    bool HasThreads() const { return !workers_.empty(); }

    /// An exception from the work comes out of the future.
    template <class Work>
    auto Add(Work work) -> std::future<std::invoke_result_t<Work&>> {
        std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
        auto result = task.get_future();
        Push(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
        return result;
    }

private:
    void Push(std::packaged_task<void()> job);
    void Work(const std::stop_token& quit);

    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::packaged_task<void()>> queue_;
    std::vector<std::jthread> workers_;  // Last, so that they are joined before the rest goes.
};
