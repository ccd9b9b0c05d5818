#include "engine/render/gl/gpu_texture.h"

#include <GLES2/gl2ext.h>

#include "engine/render/gl/driver.h"

namespace {

/// Keeps a road's texture sharp into the distance. On the processor it would cost more than all else together.
void FilterAnisotropically() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (Driver::IsSoftware() || extensions.find("GL_EXT_texture_filter_anisotropic") == std::string_view::npos) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
}

bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

/// The next level of a mipmap chain, from one whose sides are powers of two. Each texel averages the two by two
/// below it: the two pairs in a row first, then their means, each rounded half up.
Image HalfLevel(const Image& level) {
    const int width = std::max(level.Width() / 2, 1);
    const int height = std::max(level.Height() / 2, 1);
    const int channels = level.BytesPerPixel();
    Image half(width, height, kClear, level.Format());
    const std::span<const uint8_t> from = level.Bytes();
    const std::span<uint8_t> to = half.Bytes();
    const auto at = [&](int x, int y, int channel) {
        return from[(static_cast<size_t>(std::min(y, level.Height() - 1)) * level.Width() +
                     std::min(x, level.Width() - 1)) *
                        channels +
                    channel];
    };
    const auto mean = [](int a, int b) { return (a + b + 1) >> 1; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                const int top = mean(at(2 * x, 2 * y, channel), at(2 * x + 1, 2 * y, channel));
                const int bottom = mean(at(2 * x, 2 * y + 1, channel), at(2 * x + 1, 2 * y + 1, channel));
                to[(static_cast<size_t>(y) * width + x) * channels + channel] = static_cast<uint8_t>(mean(top, bottom));
            }
        }
    }
    return half;
}

void UploadLevel(int level, const Image& image) {
    const bool rgba = image.Format() == PixelFormat::Rgba;
    glTexImage2D(GL_TEXTURE_2D, level, rgba ? GL_RGBA8 : GL_R8, image.Width(), image.Height(), 0,
                 rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, image.Bytes().data());
}

/// The software rasteriser's own filter gives the same levels as `HalfLevel`, but the first time it took 0.1 s to
/// prepare. Sides that are not powers of two are left to the driver, which then scales by other steps.
void UploadMipmaps(const Image& image) {
    if (!IsPowerOfTwo(image.Width()) || !IsPowerOfTwo(image.Height())) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    Image level = HalfLevel(image);
    for (int number = 1;; ++number) {
        UploadLevel(number, level);
        if (level.Width() == 1 && level.Height() == 1) return;
        level = HalfLevel(level);
    }
}

}  // namespace

void BindTexture(TextureUnit unit, GLuint name) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
}

void SetSampling(TextureSampling sampling) {
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = sampling.filter == TextureFilter::Mipmapped;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    if (mipmapped) FilterAnisotropically();
}

GpuTexture::GpuTexture(const Image& image, TextureSampling sampling) {
    BindTexture(TextureUnit::Upload, texture_.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadLevel(0, image);
    if (image.Format() == PixelFormat::Alpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    SetSampling(sampling);
    if (sampling.filter == TextureFilter::Mipmapped) UploadMipmaps(image);
}

GpuTexture& GpuTexture::Of(const Texture& texture) {
    return static_cast<GpuTexture&>(texture.CardCopy(
        [](const Image& pixels, TextureSampling sampling) { return std::make_unique<GpuTexture>(pixels, sampling); }));
}

void GpuTexture::Bind(TextureUnit unit, const Texture& texture) { BindTexture(unit, Of(texture).texture_.Name()); }

const Framebuffer& GpuTexture::FramebufferOf(const Texture& texture) {
    GpuTexture& copy = Of(texture);
    if (!copy.framebuffer_) copy.framebuffer_.emplace(glm::ivec2(texture.Size()), 1, copy.texture_.Name());
    return *copy.framebuffer_;
}

std::optional<Image> GpuTexture::ReadDrawn() const {
    if (!framebuffer_) return std::nullopt;
    return framebuffer_->Read();
}
