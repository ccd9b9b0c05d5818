#pragma once

/// What the last frame took to draw, over all its cameras.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int shadowTriangles = 0;
};
