/*
 * Splits a name such as "wheels[2]" into array name and index, reporting malformed text through
 * the return value. TryParseArrayString cuts at the last bracket, Trim strips the brackets and
 * ParseInt reads what is left.
 */
#include "foundation/string_extensions.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Quillfen::Utilities::StringExtensions {
namespace {

std::string_view Trim(std::string_view text, std::string_view characters) {
    // If nothing but trimmed characters is found, the search gives npos, which min cuts to the
    // length. The text is then empty, and below npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text, " \t\n\v\f\r");
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up, so "2x" fails, as does a number too big for an int.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

bool TryParseArrayString(std::string_view arrayString, std::string& arrayName, int& itemIndex) {
    const size_t bracket = arrayString.rfind('[');
    const bool hasBracket = bracket != std::string_view::npos;
    const std::optional<int> index = hasBracket ? ParseInt(Trim(arrayString.substr(bracket), "[]")) : std::nullopt;
    // Without a bracket the position is npos, and substr then takes the whole string.
    arrayName = arrayString.substr(0, bracket);
    itemIndex = index.value_or(hasBracket ? 0 : -1);
    return index.has_value();
}

}  // namespace Quillfen::Utilities::StringExtensions
