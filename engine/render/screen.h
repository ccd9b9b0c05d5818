#pragma once

#include "engine/core/math.h"

/// The size in pixels of what the player sees: 1280 x 720 until it is set.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }

/// For the platform, at the start of a run and whenever the window changes. Sizes below 1 count as 1.
void SetSize(int width, int height);

}  // namespace Screen
