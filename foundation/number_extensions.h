#pragma once

#include <cmath>
#include <functional>

/// Exact halves round to the even neighbour, as the floating-point environment does by default.
namespace Quillfen::Utilities::NumberExtensions {

inline void ForLoop(int value, const std::function<void(int)>& action) {
    for (int i = 0; action && i < value; ++i) action(i);
}

inline void ForLoopReverse(int value, const std::function<void(int)>& action) {
    for (int i = value; action && i > 0; --i) action(i - 1);
}

inline int ToFloorInt(float value) { return static_cast<int>(std::floor(value)); }
inline int ToCeilInt(float value) { return static_cast<int>(std::ceil(value)); }
inline int ToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline float ToFloat(int value) { return static_cast<float>(value); }

/// The nearest multiple. The division is in single precision, and stored prices depend on that.
inline int MakeItMultipleOf(int value, int multipleOf) {
    if (multipleOf == 0) return 0;
    return static_cast<int>(std::llrint(ToFloat(value) / ToFloat(multipleOf)) * multipleOf);
}

inline float MakeItMultipleOf(float value, int multipleOf) {
    return std::nearbyint(value / ToFloat(multipleOf)) * ToFloat(multipleOf);
}

}  // namespace Quillfen::Utilities::NumberExtensions
