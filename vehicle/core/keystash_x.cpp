/*
 * Packs flags, 64-bit integers, vectors, colours and float arrays into the integers and texts that
 * the store can hold, and unpacks them again. Vectors and colours pass through the float array
 * functions, so they share one block layout and its checks. Reading goes from the text to bytes,
 * then to floats, and for vectors and colours through a last test for length and finite values.
 */
#include "vehicle/core/keystash_x.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/storage/base64.h"
#include "engine/storage/store.h"

static_assert(std::endian::native == std::endian::little, "floats are stored in the machine's byte order");

namespace {

int LowBits(int64_t value) { return static_cast<int32_t>(value); }
int HighBits(int64_t value) { return static_cast<int32_t>(value >> 32); }

void ReportCorrupt(const std::string& key) { Log::Error("Corrupt preference file for {}", key); }

/// The first `N` values of the block, or zeros unless there are that many and all are finite.
template <size_t N>
std::array<float, N> GetComponents(const std::string& key) {
    const std::vector<float> values = Zolt_KeystashX::GetFloatArray(key);
    // A missing or damaged block arrives here as an empty list, and the damage has already been
    // logged. A longer block is accepted and its surplus values are ignored.
    if (values.size() < N) return {};
    std::array<float, N> components;
    std::copy_n(values.begin(), N, components.begin());
    // A single NaN or infinity discards all the components, so a caller never gets a vector or
    // colour that is partly replaced.
    if (std::ranges::all_of(components, [](float value) { return std::isfinite(value); })) return components;
    ReportCorrupt(key);
    return {};
}

}  // namespace

bool Zolt_KeystashX::SetBool(const std::string& name, bool value) {
    Store::SetInt(name, value ? 1 : 0);
    return true;
}

bool Zolt_KeystashX::GetBool(const std::string& name, bool defaultValue) {
    return Store::GetInt(name, defaultValue ? 1 : 0) == 1;
}

void Zolt_KeystashX::SetLong(const std::string& key, int64_t value) {
    Store::SetInt(key + "_lowBits", LowBits(value));
    Store::SetInt(key + "_highBits", HighBits(value));
}

int64_t Zolt_KeystashX::GetLong(const std::string& key, int64_t defaultValue) {
    // Taken as unsigned so that its top bit is not extended over the high half. 4294967295 is
    // stored as low -1 and high 0; a signed low half would turn the result into -1. Each half
    // falls back to the default's half on its own.
    const auto low = static_cast<uint32_t>(Store::GetInt(key + "_lowBits", LowBits(defaultValue)));
    const int64_t high = Store::GetInt(key + "_highBits", HighBits(defaultValue));
    return high << 32 | low;
}

bool Zolt_KeystashX::SetVector3(const std::string& key, Vec3 vector) {
    return SetFloatArray(key, std::array{vector.x, vector.y, vector.z});
}

Vec3 Zolt_KeystashX::GetVector3(const std::string& key, Vec3 defaultValue) {
    // Tested here because `GetFloatArray` returns an empty list for a missing key and for a
    // damaged block alike.
    if (!Store::HasKey(key)) return defaultValue;
    const auto [x, y, z] = GetComponents<3>(key);
    return {x, y, z};
}

bool Zolt_KeystashX::SetColor(const std::string& key, Color color) {
    return SetFloatArray(key, std::array{color.r, color.g, color.b, color.a});
}

Color Zolt_KeystashX::GetColor(const std::string& key, Color defaultValue) {
    if (!Store::HasKey(key)) return defaultValue;
    const auto [r, g, b, a] = GetComponents<4>(key);
    return {r, g, b, a};
}

bool Zolt_KeystashX::SetFloatArray(const std::string& key, std::span<const float> values) {
    std::vector block{static_cast<std::byte>(ArrayType::Float)};
    std::ranges::copy(std::as_bytes(values), std::back_inserter(block));
    Store::SetString(key, Base64::Encode(block));
    return true;
}

std::vector<float> Zolt_KeystashX::GetFloatArray(const std::string& key) {
    if (!Store::HasKey(key)) return {};
    const auto block = Base64::Decode(Store::GetString(key));
    // One type byte and whole floats leave a remainder of 1: three floats take 13 bytes. An empty
    // block leaves 0 and stops here, so `front()` below has a byte to read.
    if (!block || block->size() % sizeof(float) != 1) {
        ReportCorrupt(key);
        return {};
    }
    if (block->front() != static_cast<std::byte>(ArrayType::Float)) {
        Log::Error("{} is not a Float array", key);
        return {};
    }
    // The division drops the type byte: 13 / 4 gives 3 floats. They are copied as bytes because
    // they start at offset 1, which is not aligned for a float.
    std::vector<float> values(block->size() / sizeof(float));
    std::copy(block->begin() + 1, block->end(), std::as_writable_bytes(std::span(values)).begin());
    return values;
}
