#pragma once

#include <string>

/// Numbers as the player reads them, in English. Halves round away from zero, and zero has no sign.
namespace NumberFormat {

std::string N0(double value);         ///< 12,500
std::string N2(double value);         ///< 12,500.00
std::string F0(double value);         ///< 12500
std::string F2(double value);         ///< 12500.00
std::string TwoDigits(double value);  ///< 07

}  // namespace NumberFormat
