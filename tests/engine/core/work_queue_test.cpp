/*
 * Queues twenty numbered jobs and a throwing one on a single thread, then checks order, results
 * and the exception through their futures.
 */
#include "engine/core/work_queue.h"

#include <numeric>

#include <gtest/gtest.h>

namespace {

TEST(WorkQueueTest, OneThreadDoesTheWorkInOrderAndHandsOnWhatItThrows) {
    WorkQueue queue(1);
    std::vector<int> done;  // Touched only by the queue's thread until the futures are ready.
    std::vector<std::future<int>> results;
    for (int i = 0; i < 20; ++i) {
        results.push_back(queue.Add([&done, i] {
            done.push_back(i);
            return i * i;
        }));
    }
    std::future<int> failed = queue.Add([]() -> int { throw std::runtime_error("no"); });
    // Each get waits for its job, so after this loop the vector can be read here without a lock.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(results[i].get(), i * i);
    EXPECT_THROW(failed.get(), std::runtime_error);
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(done, expected);
}

}  // namespace
