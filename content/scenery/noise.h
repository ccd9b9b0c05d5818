#pragma once

#include <glm/gtc/noise.hpp>

#include "engine/core/math.h"

/// Smooth hills and hollows about `wavelength` apart, with some finer ones on top; roughly in [-1, 1].
inline float Undulation(Vec2 point, float wavelength) {
    return glm::simplex(point / wavelength) * 0.75f + glm::simplex(point * 2.7f / wavelength) * 0.25f;
}
