#include "engine/render/texture.h"

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/renderer.h"

Texture::Texture(Image image, TextureSampling sampling) : image_(std::move(image)), sampling_(sampling) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto target =
        std::make_shared<Texture>(Image(width, height), TextureSampling{TextureWrap::Clamp, TextureFilter::Linear});
    target->isTarget_ = true;
    return target;
}

Image Texture::Pixels() const { return pixelsOnCardOnly_ ? Image(cardSize_.x, cardSize_.y) : image_; }

Image& Texture::Edit() {
    if (auto drawn = GpuTexture::ReadDrawn(*this)) {
        image_ = std::move(*drawn);
    } else if (pixelsOnCardOnly_) {
        image_ = Pixels();
    }
    pixelsOnCardOnly_ = false;
    gpu_.reset();
    return image_;
}

Image Texture::Read() const {
    Renderer::detail::DrawCamerasOf(*this);
    if (auto drawn = GpuTexture::ReadDrawn(*this)) return std::move(*drawn);
    return Pixels();
}

std::shared_ptr<Texture> Texture::Copy() const { return std::make_shared<Texture>(Read(), sampling_); }

bool Texture::Resize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSize) return false;
    image_ = Read().Resized(width, height);
    pixelsOnCardOnly_ = false;
    gpu_.reset();
    return true;
}
