#pragma once

#include <stdexcept>

#include "engine/core/math.h"

/// An axis of a part's own frame.
enum class RotateAround { X, Y, Z };

namespace RotateAroundExtensions {

/// Throws `std::invalid_argument` for a value that is none of the three.
inline Vec3 ToAxis(RotateAround rotateAround) {
    switch (rotateAround) {
        case RotateAround::X: return kRight;
        case RotateAround::Y: return kUp;
        case RotateAround::Z: return kForward;
    }
    throw std::invalid_argument("invalid RotateAround value");
}

inline Vec3 ToReverseAxis(RotateAround rotateAround) { return -ToAxis(rotateAround); }

/// `rotation`, turned further about one of its own axes.
inline Quat Rotated(Quat rotation, float degrees, RotateAround rotateAround) {
    return rotation * AngleAxis(degrees, ToAxis(rotateAround));
}

}  // namespace RotateAroundExtensions
