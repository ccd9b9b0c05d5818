#pragma once

#include <string>
#include <string_view>

namespace Quillfen::Utilities::StringExtensions {

/// Splits "wheels[2]" at its last "[". The index is -1 if there is no "[", and 0 if it is not a number.
bool TryParseArrayString(std::string_view arrayString, std::string& arrayName, int& itemIndex);

}  // namespace Quillfen::Utilities::StringExtensions
