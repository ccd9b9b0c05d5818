/*
 * Feeds a pacer fixed times at 50 frames a second: starts fall 20 ms apart, and after a stall the
 * beat begins anew from the late frame.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

TEST(FramePacerTest, KeepsTheBeatAndDoesNotCatchUpAfterAStall) {
    using namespace std::chrono_literals;
    FramePacer pacer;
    const FramePacer::Clock::time_point start(1h);
    EXPECT_EQ(pacer.NextStart(start, 50), start);
    EXPECT_EQ(pacer.NextStart(start + 7ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextStart(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextStart(start + 503ms, 50), start + 520ms);
}
