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
    const GLenum format = image.Format() == PixelFormat::Rgba ? GL_RGBA : GL_RED;
    BindTexture(TextureUnit::Upload, texture_.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RGBA ? GL_RGBA8 : GL_R8, image.Width(), image.Height(), 0, format,
                 GL_UNSIGNED_BYTE, image.Bytes().data());
    if (format == GL_RED) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    SetSampling(sampling);
    if (sampling.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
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
