#pragma once

#include "engine/render/image.h"
#include "tests/support/engine_test.h"

/// Starts the renderer, unless it runs already, on a context that needs no display and lasts for the process.
void StartHeadlessRenderer();

/// The scene as a passing camera at `from` sees it when it looks at `at`, with the overlay. Works in any `EngineTest`:
///
///     ASSERT_TRUE(Photograph({6, 2, 6}, {0, 1, 0}).WritePng("/tmp/car.png"));
Image Photograph(Vec3 from, Vec3 at, float fieldOfView = 60);
