#pragma once

#include <optional>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/texture.h"

/// Each sampler of the shaders has a unit of its own.
enum class TextureUnit { Base, Emission, Shadow, Pools, Noise, Upload };

void BindTexture(TextureUnit unit, GLuint name);
/// Sets how the texture bound last is sampled.
void SetSampling(TextureSampling sampling);

class GpuTexture final : public GpuTextureCopy {
public:
    GpuTexture(const Image& image, TextureSampling sampling);

    /// These upload the texture if it is new or has changed.
    static void Bind(TextureUnit unit, const Texture& texture);
    static const Framebuffer& FramebufferOf(const Texture& texture);

    GLuint Name() const { return texture_.Name(); }
    bool IsAlive() const override { return texture_.IsAlive(); }
    std::optional<Image> ReadDrawn() const override;

private:
    static GpuTexture& Of(const Texture& texture);

    GlObject texture_{GlObject::Kind::Texture};
    std::optional<Framebuffer> framebuffer_;
};
