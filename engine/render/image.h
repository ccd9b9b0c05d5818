#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/color.h"

enum class PixelFormat {
    Rgba,   ///< Four bytes, with straight alpha.
    Alpha,  ///< One byte, which reads as white with that alpha: for glyphs and masks.
};

/// Pixels in memory, row after row from the top left.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kClear, PixelFormat format = PixelFormat::Rgba);

    /// Asks `paint` for the colour at each pixel's centre, given as a texture coordinate.
    static Image Painted(int width, int height, const std::function<Color(Vec2 uv)>& paint);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == PixelFormat::Rgba ? 4 : 1; }
    std::span<uint8_t> Bytes() { return bytes_; }
    std::span<const uint8_t> Bytes() const { return bytes_; }

    /// These throw outside the image.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// A filtered copy. Both sizes must be positive.
    Image Resized(int width, int height) const;
    /// False if the file could not be written.
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

private:
    size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgba;
    std::vector<uint8_t> bytes_;
};
