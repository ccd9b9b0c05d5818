#include "engine/ui/fonts.h"

#include <fstream>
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

/// Copies whatever part of the bitmap falls inside the image.
void Blit(const FT_Bitmap& bitmap, Image& image, int left, int top) {
    const int right = std::min(left + static_cast<int>(bitmap.width), image.Width());
    const int bottom = std::min(top + static_cast<int>(bitmap.rows), image.Height());
    const std::span<uint8_t> bytes = image.Bytes();
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            bytes[y * image.Width() + x] = bitmap.buffer[(y - top) * bitmap.pitch + x - left];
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

    std::optional<GlyphPicture> Add(const FT_GlyphSlotRec& slot) {
        // A blank pixel all round keeps neighbours from bleeding in.
        const glm::ivec2 size(slot.bitmap.width, slot.bitmap.rows);
        stbrp_rect place{};
        place.w = size.x + 2;
        place.h = size.y + 2;
        if (!stbrp_pack_rects(&packer_, &place, 1)) return std::nullopt;
        Blit(slot.bitmap, texture_->Edit(), place.x + 1, place.y + 1);

        // Half of that margin is shown, so that edges fade out when the picture does not line up with the pixels.
        const Vec2 extent = Vec2(size) + 1.0f;
        const Vec2 topLeft = Vec2(place.x, place.y) + 0.5f;
        const Vec2 bottomLeft = Vec2(slot.bitmap_left, slot.bitmap_top - size.y) - 0.5f;
        return GlyphPicture{
            texture_, {topLeft / float{kSize}, (topLeft + extent) / float{kSize}}, {bottomLeft, bottomLeft + extent}};
    }

private:
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>(
        Image(kSize, kSize, kClear, PixelFormat::Alpha), TextureSampling{TextureWrap::Clamp, TextureFilter::Linear});
    stbrp_context packer_{};
    std::array<stbrp_node, kSize> nodes_{};
};

class FontLibrary {
public:
    FontLibrary() {
        if (FT_Init_FreeType(&library_)) throw FatalError("FreeType cannot be started");
    }
    ~FontLibrary() { FT_Done_FreeType(library_); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    Glyph Find(uint8_t faceIndex, char32_t codepoint) {
        const auto [entry, isNew] = glyphs_.try_emplace(codepoint << 8 | faceIndex);
        if (isNew) {
            FT_Face face = Face(faceIndex);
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

    GlyphPicture Picture(Glyph glyph, GlyphRendering rendering) {
        const auto sizeStep = static_cast<uint64_t>(std::ceil(rendering.pixelSize * kSizeSteps - 0.01f));
        const auto subpixelStep = static_cast<uint64_t>(rendering.subpixel * kSubpixelSteps);
        const uint64_t key =
            sizeStep << 32 | subpixelStep << 28 | uint64_t{rendering.outline} << 24 | glyph.face << 16 | glyph.index;
        if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;

        rendering.pixelSize = static_cast<float>(sizeStep) / kSizeSteps;
        rendering.subpixel = static_cast<float>(subpixelStep) / kSubpixelSteps;
        GlyphPicture picture = Pack(Render(glyph, rendering));
        if (sizeStep == 0)
            picture.bounds = {picture.bounds.min / kFieldPixelSize, picture.bounds.max / kFieldPixelSize};
        return pictures_[key] = picture;
    }

    const FT_GlyphSlotRec& Render(Glyph glyph, GlyphRendering rendering) {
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
        return *face->glyph;
    }

private:
    FT_Face Face(uint8_t index) {
        FT_Face& face = faces_.at(index);
        if (!face && FT_New_Face(library_, kFaceFiles[index], 0, &face)) ThrowMissingFont(kFaceFiles[index]);
        return face;
    }

    /// A full page is dropped whole: what is still in use finds its way onto the next, and the draw list keeps the old
    /// texture alive for this frame.
    GlyphPicture Pack(const FT_GlyphSlotRec& slot) {
        if (slot.bitmap.rows == 0) return {};
        if (const auto picture = page_ ? page_->Add(slot) : std::nullopt) return *picture;
        pictures_.clear();
        page_ = std::make_unique<AtlasPage>();
        return page_->Add(slot).value_or(GlyphPicture());
    }

    FT_Library library_ = nullptr;
    std::array<FT_Face, kFaceFiles.size()> faces_{};
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::map<std::string, char32_t, std::less<>> icons_;
    std::unordered_map<uint64_t, GlyphPicture> pictures_;
    std::unique_ptr<AtlasPage> page_;
};

PerRun<FontLibrary> fonts;

}  // namespace

Glyph Fonts::Character(FontWeight weight, char32_t codepoint) {
    return fonts->Find(static_cast<uint8_t>(weight), codepoint);
}

Glyph Fonts::Icon(std::string_view name) { return fonts->Find(kIconFace, fonts->IconCodepoint(name)); }

GlyphPicture Fonts::Rasterize(Glyph glyph, GlyphRendering rendering) { return fonts->Picture(glyph, rendering); }

Image Fonts::IconImage(Glyph icon, int size) {
    const FT_GlyphSlotRec& slot = fonts->Render(icon, {.pixelSize = static_cast<float>(size)});
    Image image(size, size, kClear, PixelFormat::Alpha);
    Blit(slot.bitmap, image, slot.bitmap_left, size - slot.bitmap_top);
    return image;
}
