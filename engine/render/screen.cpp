/*
 * Holds the current run's screen size.
 */
#include "engine/render/screen.h"

#include "engine/core/per_run.h"

namespace {

struct PixelSize {
    int width = 1280;
    int height = 720;
};

PerRun<PixelSize> size;

}  // namespace

int Screen::Width() { return size->width; }

int Screen::Height() { return size->height; }

// Neither side can be 0, so an aspect ratio can be taken: 0 x 600 becomes 1 x 600.
void Screen::SetSize(int width, int height) { *size = {std::max(width, 1), std::max(height, 1)}; }
