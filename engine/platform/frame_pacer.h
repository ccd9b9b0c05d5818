#pragma once

#include <algorithm>
#include <chrono>

/// Spaces frames evenly. Time lost to a slow frame is not made up with a burst of fast ones.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next frame should start, given that this one has ended `now`.
    Clock::time_point NextStart(Clock::time_point now, int framesPerSecond) {
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
        return due_ = std::max(due_ + period, now);
    }

private:
    Clock::time_point due_;
};
