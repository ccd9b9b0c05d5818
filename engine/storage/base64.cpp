/*
 * Turns bytes into Base64 text and back by shifting them through a small bit buffer, where `count`
 * tells how many low bits are still unused.
 */
#include "engine/storage/base64.h"

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Base64::Encode(std::span<const std::byte> bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const std::byte byte : bytes) {
        bits = bits << 8 | std::to_integer<unsigned>(byte);
        for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
    }
    // One or two bytes are left over as 2 or 4 bits, filled up with zeros: the single byte 0x4D
    // gives "TQ==".
    if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::vector<std::byte>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // A third "=" stays in the text and fails the lookup below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::vector<std::byte> bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : text) {
        const size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        count += 6;
        if (count >= 8) bytes.push_back(static_cast<std::byte>(bits >> (count -= 8)));
    }
    return bytes;
}
