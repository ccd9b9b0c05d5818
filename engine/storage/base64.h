#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// The standard alphabet, padded with "=".
namespace Base64 {

std::string Encode(std::span<const std::byte> bytes);
/// Nothing if the text is not valid Base64.
std::optional<std::vector<std::byte>> Decode(std::string_view text);

}  // namespace Base64
