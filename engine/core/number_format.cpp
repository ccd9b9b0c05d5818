/*
 * Prints a number by rounding its magnitude to a whole count of its smallest decimal unit, then
 * inserting the point and commas into those digits.
 */
#include "engine/core/number_format.h"

#include <cmath>

#include <fmt/format.h>

namespace {

struct Layout {
    int decimals = 0;
    bool grouped = false;
    int minDigits = 1;
};

std::string Format(double value, Layout layout) {
    if (!std::isfinite(value)) return fmt::to_string(value);
    const double units = std::round(std::abs(value) * std::pow(10, layout.decimals));
    // Zero padding guarantees digits before the point: 0.05 with two decimals is 5 units, padded
    // to "005", then "0.05".
    std::string text = fmt::format("{:0{}.0f}", units, layout.minDigits + layout.decimals);
    const int wholeDigits = static_cast<int>(text.size()) - layout.decimals;
    if (layout.decimals > 0) text.insert(wholeDigits, 1, '.');
    for (int at = wholeDigits - 3; layout.grouped && at > 0; at -= 3) text.insert(at, 1, ',');
    // Testing the rounded units keeps -0.001 from printing as "-0.00".
    return value < 0 && units > 0 ? '-' + text : text;
}

}  // namespace

std::string NumberFormat::N0(double value) { return Format(value, {.grouped = true}); }
std::string NumberFormat::N2(double value) { return Format(value, {.decimals = 2, .grouped = true}); }
std::string NumberFormat::F0(double value) { return Format(value, {}); }
std::string NumberFormat::F2(double value) { return Format(value, {.decimals = 2}); }
std::string NumberFormat::TwoDigits(double value) { return Format(value, {.minDigits = 2}); }
