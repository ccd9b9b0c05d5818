/*
 * Keeps pixels as tightly packed bytes and converts them to and from float colours at the edges.
 * Single-pixel access goes through `Offset`, which checks the bounds, while resizing and PNG
 * writing hand the whole byte array to the stb libraries.
 */
#include "engine/render/image.h"

#include <fstream>

#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace {

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }  // NOLINT(*-roundings)
float FromByte(uint8_t byte) { return static_cast<float>(byte) / 255; }

}  // namespace

Image::Image(int width, int height, Color fill, PixelFormat format) : width_(width), height_(height), format_(format) {
    // Checked before the casts below, which would turn a negative size into a huge one.
    if (width < 0 || height < 0) throw std::invalid_argument("an image cannot have a negative size");
    bytes_.resize(static_cast<size_t>(width) * height * BytesPerPixel());
    if (bytes_.empty() || fill == kClear) return;
    SetPixel(0, 0, fill);
    // Doubles the filled part with each copy. Ten RGBA pixels, 40 bytes, take copies of 4, 8, 16
    // and finally the 8 that remain.
    for (size_t filled = BytesPerPixel(); filled < bytes_.size(); filled *= 2) {
        std::copy_n(bytes_.data(), std::min(filled, bytes_.size() - filled), bytes_.data() + filled);
    }
}

Image Image::Painted(int width, int height, const std::function<Color(Vec2 uv)>& paint) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // The half moves from a pixel's corner to its centre: in an image 4 wide, column 0 is
        // painted at u = 0.125.
        for (int x = 0; x < width; ++x) image.SetPixel(x, y, paint((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
    return image;
}

size_t Image::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("the pixel is outside the image");
    return (static_cast<size_t>(y) * width_ + x) * BytesPerPixel();
}

Color Image::Pixel(int x, int y) const {
    const uint8_t* pixel = &bytes_[Offset(x, y)];
    if (format_ == PixelFormat::Alpha) return kWhite.WithAlpha(FromByte(pixel[0]));
    return {FromByte(pixel[0]), FromByte(pixel[1]), FromByte(pixel[2]), FromByte(pixel[3])};
}

void Image::SetPixel(int x, int y, Color color) {
    uint8_t* pixel = &bytes_[Offset(x, y)];
    // An alpha image drops the colour channels, and its only byte takes the alpha.
    if (format_ == PixelFormat::Rgba) {
        *pixel++ = ToByte(color.r);
        *pixel++ = ToByte(color.g);
        *pixel++ = ToByte(color.b);
    }
    *pixel = ToByte(color.a);
}

Image Image::Resized(int width, int height) const {
    Image resized(width, height, kClear, format_);
    if (bytes_.empty() || resized.bytes_.empty()) return resized;
    stbir_resize_uint8(bytes_.data(), width_, height_, 0, resized.bytes_.data(), width, height, 0, BytesPerPixel());
    return resized;
}

bool Image::WritePng(const std::filesystem::path& file) const {
    if (bytes_.empty()) return false;
    // Through a stream, because the encoder's own file writer does not notice a full disk.
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    // The flush comes last because bytes still in the stream's buffer have not met the disk, and a
    // failure there must count.
    return out && stbi_write_png_to_func(write, &out, width_, height_, BytesPerPixel(), bytes_.data(), 0) &&
           out.flush();
}
