/*
 * Moves a picture's pixels between main memory and the graphics card as they are needed.
 * `CardCopy` uploads when there is no live copy, while `Edit` and `Resize` bring the pixels back
 * and drop the copy, so that the next use uploads them anew. `pixelsOnCardOnly_` tells which side
 * to believe: while it is set, the size comes from `cardSize_` and not from `image_`.
 */
#include "engine/render/texture.h"

namespace {

std::function<void(const Texture&)> drawPending;

}  // namespace

Texture::Texture(Image image, TextureSampling sampling) : image_(std::move(image)), sampling_(sampling) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto target = std::make_shared<Texture>(Image(), TextureSampling{TextureWrap::Clamp, TextureFilter::Linear});
    target->isTarget_ = true;
    // Blank until a camera draws into it, and then its pixels are on the card alone: main memory need never hold them.
    target->pixelsOnCardOnly_ = true;
    target->cardSize_ = {width, height};
    return target;
}

void Texture::SetPendingDrawer(std::function<void(const Texture&)> draw) { drawPending = std::move(draw); }

Image Texture::Pixels() const { return pixelsOnCardOnly_ ? Image(cardSize_.x, cardSize_.y) : image_; }

// A copy that is no longer alive counts as none, so `CardCopy` replaces it and `ReadDrawn` finds
// nothing.
GpuTextureCopy* Texture::LiveCopy() const { return gpu_ && gpu_->IsAlive() ? gpu_.get() : nullptr; }

std::optional<Image> Texture::ReadDrawn() const {
    const GpuTextureCopy* copy = LiveCopy();
    return copy ? copy->ReadDrawn() : std::nullopt;
}

GpuTextureCopy& Texture::CardCopy(const Upload& upload) const {
    if (GpuTextureCopy* copy = LiveCopy()) return *copy;
    gpu_ = pixelsOnCardOnly_ ? upload(Pixels(), sampling_) : upload(image_, sampling_);
    // True of a target that was edited or resized since its last upload. Its size must be noted
    // before the image is emptied, since `Width` and `Height` read `cardSize_` from then on.
    if (isTarget_ && !pixelsOnCardOnly_) {
        cardSize_ = {image_.Width(), image_.Height()};
        image_ = {};
        pixelsOnCardOnly_ = true;
    }
    return *gpu_;
}

Image& Texture::Edit() {
    if (auto drawn = ReadDrawn()) {
        image_ = std::move(*drawn);
    } else if (pixelsOnCardOnly_) {
        image_ = Pixels();
    }
    pixelsOnCardOnly_ = false;
    gpu_.reset();
    return image_;
}

Image Texture::Read() const {
    if (drawPending) drawPending(*this);
    if (auto drawn = ReadDrawn()) return std::move(*drawn);
    return Pixels();
}

std::shared_ptr<Texture> Texture::Copy() const { return std::make_shared<Texture>(Read(), sampling_); }

bool Texture::Resize(int width, int height) {
    // One test covers both sides: 0 x 512 fails the first half and 512 x 5000 the second.
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSize) return false;
    // Reading needs the old flag and the old copy to find the pixels, so both change only
    // afterwards.
    image_ = Read().Resized(width, height);
    pixelsOnCardOnly_ = false;
    gpu_.reset();
    return true;
}
