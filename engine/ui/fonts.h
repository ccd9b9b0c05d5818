#pragma once

#include "engine/render/texture.h"
#include "engine/ui/font_weight.h"

/// A character of one of the fonts.
struct Glyph {
    uint8_t face = 0;
    uint16_t index = 0;
    /// In ems.
    float advance = 0;
};

/// How a glyph is to be rasterised.
struct GlyphRendering {
    /// Pixels to an em, or 0 for a distance field, which serves at any size and angle.
    float pixelSize = 0;
    /// How far, in [0, 1), the origin lies to the right of a pixel's edge.
    float subpixel = 0;
    /// Fattened, to be drawn behind the plain glyph.
    bool outline = false;
};

struct GlyphPicture {
    /// Null for a blank.
    std::shared_ptr<Texture> atlas;
    Rect uv;
    /// Around the origin, y up: in pixels, or in ems for a distance field.
    Rect bounds;
};

/// The text and icon fonts. A font that is not installed is a `FatalError`.
namespace Fonts {

/// In ems.
inline constexpr float kCapHeight = 0.727f;
inline constexpr float kLineHeight = 1.28f;

Glyph Character(FontWeight weight, char32_t codepoint);
/// It fills the em square above its origin. An unknown name is logged as an error, once, and gives a question mark.
Glyph Icon(std::string_view name);

GlyphPicture Rasterize(Glyph glyph, GlyphRendering rendering);
/// Starts to render the glyph's distance field on another thread, for text that is about to be seen in the world.
void PrepareField(Glyph glyph, bool outline);
/// White on a transparent square of that many pixels.
Image IconImage(Glyph icon, int size);

}  // namespace Fonts
