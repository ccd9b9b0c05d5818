/*
 * Runs jobs on worker threads that share one queue under `mutex_`, or directly in `Push` when
 * there are no workers.
 */
#include "engine/core/work_queue.h"

WorkQueue::WorkQueue(int threads) {
    try {
        for (int i = 0; i < threads; ++i) workers_.emplace_back(std::bind_front(&WorkQueue::Work, this));
    } catch (const std::system_error&) {
        // A platform without threads: what could be started still works.
    }
}

WorkQueue::~WorkQueue() {
    for (std::jthread& worker : workers_) worker.request_stop();
    hasWork_.notify_all();
}

void WorkQueue::Push(std::packaged_task<void()> job) {
    if (workers_.empty()) return job();
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    hasWork_.notify_one();
}

void WorkQueue::Work(const std::stop_token& quit) {
    std::unique_lock lock(mutex_);
    // Returns false only when a stop is requested and the queue is empty, so jobs already queued
    // still run before destruction ends.
    while (hasWork_.wait(lock, quit, [this] { return !queue_.empty(); })) {
        std::packaged_task<void()> job = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked while the job runs, so that others can push and take work meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}
