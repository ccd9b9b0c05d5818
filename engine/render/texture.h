#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/gpu_copy.h"
#include "engine/render/image.h"

enum class TextureWrap { Repeat, Clamp };

enum class TextureFilter {
    Mipmapped,  ///< For anything that is seen from afar.
    Linear,     ///< For atlases, and pictures shown at about their own size.
    Nearest,
};

struct TextureSampling {
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Mipmapped;
};

/// What the renderer keeps on the graphics card for a texture.
class GpuTextureCopy : public GpuCopy {
public:
    /// Nothing unless a camera has drawn into it.
    virtual std::optional<Image> ReadDrawn() const = 0;
};

/// A picture to draw with. Texture coordinate (0, 0) is its top left and (1, 1) its bottom right, for what a camera
/// has drawn too.
class Texture {
public:
    /// The largest width or height that every driver accepts.
    static constexpr int kMaxSize = 4096;

    explicit Texture(Image image, TextureSampling sampling = {});

    /// A blank texture for a camera to draw into. Once on the graphics card, its pixels are there alone: a camera
    /// draws them anew, and what it drew goes with the graphics context.
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    int Width() const { return pixelsOnCardOnly_ ? cardSize_.x : image_.Width(); }
    int Height() const { return pixelsOnCardOnly_ ? cardSize_.y : image_.Height(); }
    Vec2 Size() const { return {Width(), Height()}; }

    /// For changing the pixels in place, as a glyph atlas does. Call it again for each later change.
    Image& Edit();
    /// The pixels, including whatever a camera has drawn or is waiting to draw.
    Image Read() const;
    std::shared_ptr<Texture> Copy() const;
    /// Scales the contents. False, with nothing changed, unless both sizes are in [1, kMaxSize].
    bool Resize(int width, int height);

    /// For the renderer: its copy on the graphics card, made by `upload` if there is none that lives. A render
    /// target's pixels then stay on the card alone.
    using Upload = std::function<std::unique_ptr<GpuTextureCopy>(const Image& pixels, TextureSampling sampling)>;
    GpuTextureCopy& CardCopy(const Upload& upload) const;

    /// Set by the renderer while it is started: draws the cameras that are due to draw into a texture, before it is
    /// read.
    static void SetPendingDrawer(std::function<void(const Texture&)> draw);

private:
    /// What the texture holds in main memory: blank for a target whose pixels are on the card alone.
    Image Pixels() const;
    GpuTextureCopy* LiveCopy() const;
    std::optional<Image> ReadDrawn() const;

    mutable Image image_;  // Empty while the pixels are on the card alone, or are a target's blank.
    TextureSampling sampling_;
    bool isTarget_ = false;
    mutable bool pixelsOnCardOnly_ = false;
    mutable glm::ivec2 cardSize_{};
    mutable std::unique_ptr<GpuTextureCopy> gpu_;
};
