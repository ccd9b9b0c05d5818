#include "engine/ui/fonts.h"

#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/work_queue.h"

namespace {

/// In the order of `FontWeight`, then the icons.
constexpr std::array kFaceFiles{
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-ExtraBold.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr uint8_t kIconFace = kFaceFiles.size() - 1;
constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

constexpr float kFieldPixelSize = 64;
constexpr float kOutlineEms = 0.07f;
// Sizes and offsets are rounded to these fractions of a pixel, to bound the number of pictures.
constexpr float kSizeSteps = 4;
constexpr float kSubpixelSteps = 3;

FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

[[noreturn]] void ThrowMissingFont(const char* file) {
    throw FatalError(fmt::format("{}: cannot be opened; is its font package installed?", file));
}

/// A glyph as FreeType rendered it, kept apart from the face that it came from.
struct Bitmap {
    glm::ivec2 size{};
    /// From the origin to the top left, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels;  // Row after row from the top.

    explicit Bitmap(const FT_GlyphSlotRec& slot)
        : size(slot.bitmap.width, slot.bitmap.rows), left(slot.bitmap_left), top(slot.bitmap_top) {
        pixels.reserve(static_cast<size_t>(size.x) * size.y);
        for (int y = 0; y < size.y; ++y) {
            const uint8_t* row = slot.bitmap.buffer + static_cast<ptrdiff_t>(y) * slot.bitmap.pitch;
            pixels.insert(pixels.end(), row, row + size.x);
        }
    }
};

/// Copies whatever part of the bitmap falls inside the image.
void Blit(const Bitmap& bitmap, Image& image, int left, int top) {
    const int right = std::min(left + bitmap.size.x, image.Width());
    const int bottom = std::min(top + bitmap.size.y, image.Height());
    const std::span<uint8_t> bytes = image.Bytes();
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            bytes[y * image.Width() + x] = bitmap.pixels[(y - top) * bitmap.size.x + x - left];
        }
    }
}

/// Lines such as `"settings": e8b8,`.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::ifstream file(kIconNamesFile);
    if (!file) ThrowMissingFont(kIconNamesFile);
    std::map<std::string, char32_t, std::less<>> codepoints;
    for (std::string line; std::getline(file, line);) {
        const size_t open = line.find('"');
        const size_t close = line.find("\":");
        if (close == std::string::npos || open >= close) continue;
        codepoints[line.substr(open + 1, close - open - 1)] = std::strtoul(&line[close + 2], nullptr, 16);
    }
    return codepoints;
}

/// One texture that pictures are packed into until it is full.
class AtlasPage {
public:
    static constexpr int kSize = 1024;

    AtlasPage() { stbrp_init_target(&packer_, kSize, kSize, nodes_.data(), kSize); }

    std::optional<GlyphPicture> Add(const Bitmap& bitmap) {
        // A blank pixel all round keeps neighbours from bleeding in.
        const glm::ivec2 size = bitmap.size;
        stbrp_rect place{};
        place.w = size.x + 2;
        place.h = size.y + 2;
        if (!stbrp_pack_rects(&packer_, &place, 1)) return std::nullopt;
        Blit(bitmap, texture_->Edit(), place.x + 1, place.y + 1);

        // Half of that margin is shown, so that edges fade out when the picture does not line up with the pixels.
        const Vec2 extent = Vec2(size) + 1.0f;
        const Vec2 topLeft = Vec2(place.x, place.y) + 0.5f;
        const Vec2 bottomLeft = Vec2(bitmap.left, bitmap.top - size.y) - 0.5f;
        return GlyphPicture{
            texture_, {topLeft / float{kSize}, (topLeft + extent) / float{kSize}}, {bottomLeft, bottomLeft + extent}};
    }

private:
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>(
        Image(kSize, kSize, kClear, PixelFormat::Alpha), TextureSampling{TextureWrap::Clamp, TextureFilter::Linear});
    stbrp_context packer_{};
    std::array<stbrp_node, kSize> nodes_{};
};

/// FreeType with faces of its own, for one thread.
class Rasterizer {
public:
    Rasterizer() {
        if (FT_Init_FreeType(&library_)) throw FatalError("FreeType cannot be started");
    }
    ~Rasterizer() { FT_Done_FreeType(library_); }
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    FT_Face Face(uint8_t index) {
        FT_Face& face = faces_.at(index);
        if (!face && FT_New_Face(library_, kFaceFiles[index], 0, &face)) ThrowMissingFont(kFaceFiles[index]);
        return face;
    }

    Bitmap Render(Glyph glyph, GlyphRendering rendering) {
        const bool isField = rendering.pixelSize == 0;
        const float size = isField ? kFieldPixelSize : rendering.pixelSize;
        FT_Face face = Face(glyph.face);
        FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72);
        FT_Load_Glyph(face, glyph.index,
                      isField || glyph.face == kIconFace ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT);

        const FT_Pos fattening = rendering.outline ? ToFixed(size * kOutlineEms) : 0;
        FT_Outline_Embolden(&face->glyph->outline, 2 * fattening);
        FT_Outline_Translate(&face->glyph->outline, ToFixed(rendering.subpixel) - fattening, -fattening);
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        // A field made from the bitmap copes with overlapping contours, which one made from the outline does not.
        if (isField && face->glyph->bitmap.rows > 0) FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF);
        return Bitmap(*face->glyph);
    }

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, kFaceFiles.size()> faces_{};
};

/// Renders distance fields on a thread of its own, ahead of the frame that first shows them: each takes FreeType about
/// a millisecond, and a street of signs needs dozens.
class FieldWorker {
public:
    std::future<Bitmap> Add(Glyph glyph, bool outline) {
        return thread_.Add([this, glyph, outline] { return rasterizer_.Render(glyph, {.outline = outline}); });
    }

private:
    Rasterizer rasterizer_;  // The thread's alone.
    WorkQueue thread_{1};    // Last, so that it ends before the rasterizer goes.
};

class FontLibrary {
public:
    Glyph Find(uint8_t faceIndex, char32_t codepoint) {
        const auto [entry, isNew] = glyphs_.try_emplace(codepoint << 8 | faceIndex);
        if (isNew) {
            FT_Face face = rasterizer_.Face(faceIndex);
            const FT_UInt index = FT_Get_Char_Index(face, codepoint);
            FT_Fixed advance = 0;
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
            entry->second = {faceIndex, static_cast<uint16_t>(index),
                             static_cast<float>(advance) / static_cast<float>(face->units_per_EM)};
        }
        return entry->second;
    }

    char32_t IconCodepoint(std::string_view name) {
        if (icons_.empty()) icons_ = ReadIconNames();
        if (const auto known = icons_.find(name); known != icons_.end()) return known->second;
        Log::Error("There is no icon named \"{}\"", name);
        return icons_[std::string(name)] = icons_["help"];
    }

    void PrepareField(Glyph glyph, bool outline) {
        const uint64_t key = Key(glyph, {.outline = outline});
        if (pictures_.contains(key) || preparing_.contains(key)) return;
        if (!worker_) worker_ = std::make_unique<FieldWorker>();
        preparing_.emplace(key, worker_->Add(glyph, outline));
    }

    GlyphPicture Picture(Glyph glyph, GlyphRendering rendering) {
        const uint64_t key = Key(glyph, rendering);
        if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;

        const auto sizeStep = key >> 32;
        rendering.pixelSize = static_cast<float>(sizeStep) / kSizeSteps;
        rendering.subpixel = static_cast<float>(key >> 28 & 0xF) / kSubpixelSteps;
        const std::optional<Bitmap> prepared = Prepared(key);
        GlyphPicture picture = Pack(prepared ? *prepared : Render(glyph, rendering));
        if (sizeStep == 0)
            picture.bounds = {picture.bounds.min / kFieldPixelSize, picture.bounds.max / kFieldPixelSize};
        return pictures_[key] = picture;
    }

    Bitmap Render(Glyph glyph, GlyphRendering rendering) { return rasterizer_.Render(glyph, rendering); }

private:
    static uint64_t Key(Glyph glyph, GlyphRendering rendering) {
        const auto sizeStep = static_cast<uint64_t>(std::ceil(rendering.pixelSize * kSizeSteps - 0.01f));
        const auto subpixelStep = static_cast<uint64_t>(rendering.subpixel * kSubpixelSteps);
        return sizeStep << 32 | subpixelStep << 28 | uint64_t{rendering.outline} << 24 | glyph.face << 16 | glyph.index;
    }

    /// What the worker made for that key, once it is done.
    std::optional<Bitmap> Prepared(uint64_t key) {
        const auto preparing = preparing_.find(key);
        if (preparing == preparing_.end()) return std::nullopt;
        Bitmap bitmap = preparing->second.get();
        preparing_.erase(preparing);
        return bitmap;
    }

    /// A full page is dropped whole: what is still in use finds its way onto the next, and the draw list keeps the old
    /// texture alive for this frame.
    GlyphPicture Pack(const Bitmap& bitmap) {
        if (bitmap.size.y == 0) return {};
        if (const auto picture = page_ ? page_->Add(bitmap) : std::nullopt) return *picture;
        pictures_.clear();
        page_ = std::make_unique<AtlasPage>();
        return page_->Add(bitmap).value_or(GlyphPicture());
    }

    Rasterizer rasterizer_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::map<std::string, char32_t, std::less<>> icons_;
    std::unordered_map<uint64_t, GlyphPicture> pictures_;
    std::unordered_map<uint64_t, std::future<Bitmap>> preparing_;
    std::unique_ptr<AtlasPage> page_;
    std::unique_ptr<FieldWorker> worker_;  // Last, so that its thread ends before what it fills goes.
};

PerRun<FontLibrary> fonts;

}  // namespace

Glyph Fonts::Character(FontWeight weight, char32_t codepoint) {
    return fonts->Find(static_cast<uint8_t>(weight), codepoint);
}

Glyph Fonts::Icon(std::string_view name) { return fonts->Find(kIconFace, fonts->IconCodepoint(name)); }

GlyphPicture Fonts::Rasterize(Glyph glyph, GlyphRendering rendering) { return fonts->Picture(glyph, rendering); }

Image Fonts::IconImage(Glyph icon, int size) {
    const Bitmap bitmap = fonts->Render(icon, {.pixelSize = static_cast<float>(size)});
    Image image(size, size, kClear, PixelFormat::Alpha);
    Blit(bitmap, image, bitmap.left, size - bitmap.top);
    return image;
}

void Fonts::PrepareField(Glyph glyph, bool outline) { fonts->PrepareField(glyph, outline); }
