#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// sRGB, as a colour picker shows it, with straight alpha. Channels may exceed 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Vec3 ToVec3() const { return {r, g, b}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

    /// Equal but for rounding.
    bool operator==(Color other) const {
        const Vec4 difference = ToVec4() - other.ToVec4();
        return glm::dot(difference, difference) < 1e-10f;
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// How bright it looks.
constexpr float Luminance(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }
