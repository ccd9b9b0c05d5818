/*
 * Walks a canvas's tree of rectangles and turns what the widgets draw into triangles for a draw
 * list. For each visible rectangle the transform, pixel size, clip and style are set up first, and
 * the widgets' drawing calls rely on them. Shapes pass through the active cuts in the widget's own
 * space, before they are transformed and styled. Glyphs become textured quads and take the same
 * path.
 */
#include "engine/ui/painter.h"

namespace {

/// Larger glyphs would crowd the atlas, and are drawn from their distance fields.
constexpr float kMaxBitmapGlyphSize = 256;
/// The strokes of smaller ones would fall between the samples of a distance field, and sparkle.
constexpr float kMinFieldGlyphSize = 12;

/// The size at which to rasterise a glyph that is shown at `pixels`, or 0 to use its distance field.
float BitmapSize(float pixels, bool onGrid) {
    if (onGrid) return pixels <= kMaxBitmapGlyphSize ? pixels : 0;
    // 9 pixels give 14. Rounding up to even sizes lets nearby sizes share a bitmap, which is then
    // drawn scaled down.
    return pixels < kMinFieldGlyphSize ? 2 * std::ceil(pixels * 0.7f) : 0;
}

// A distance in the widget's units if the normal has unit length, which the width of a smooth fade
// relies on.
float DepthInside(const Cut& cut, const DrawVertex& vertex) {
    return glm::dot(cut.normal, Vec2(vertex.position)) - cut.offset;
}

std::vector<DrawVertex> Clip(std::span<const DrawVertex> polygon, const Cut& cut) {
    std::vector<DrawVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& from = polygon[i];
        const DrawVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = DepthInside(cut, from);
        const float toDepth = DepthInside(cut, to);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The ends lie on different sides here, so the divisor is not zero. Depths of 3 and -1
        // give 0.75, where the edge meets the line.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

bool IsClippedAway(const RectTransform& rectangle, Rect clip) {
    const Rect own = rectangle.ScreenRect();
    return glm::any(glm::lessThan(own.max, clip.min)) || glm::any(glm::greaterThan(own.min, clip.max));
}

}  // namespace

Painter::Painter(DrawList& list, const Canvas& canvas, float pixelsPerWorldUnit, float grow)
    : list_(list), canvas_(canvas), pixelsPerWorldUnit_(pixelsPerWorldUnit), grow_(grow) {
    batch_.depthTest = !canvas.alwaysOnTop;
    if (grow != 1) {
        const Vec3 origin = canvas.Owner().Position();
        growing_ = glm::translate(Mat4(1), origin) * glm::scale(Mat4(1), Vec3(grow)) * glm::translate(Mat4(1), -origin);
    }
}

void Painter::PaintCanvas(float opacity) { PaintTree(canvas_.Rectangle(), {.opacity = opacity}); }

void Painter::PaintTree(const RectTransform& rectangle, PaintStyle style) {
    // The style is this call's own copy, so changes made here reach the rectangle's descendants
    // but not its siblings.
    for (const Widget* widget : rectangle.Widgets()) widget->Restyle(style);
    const Vec3 scale = rectangle.Owner().WorldScale();
    // Drops the children too. A y scale of zero would also make the pixel size a division by zero.
    if (style.opacity <= 0 || scale.x == 0 || scale.y == 0) return;

    Begin(rectangle, style);
    // Skips just the rectangle's own widgets; children are still visited, as they may reach
    // outside their parent.
    if (!batch_.clip || !IsClippedAway(rectangle, style.clip)) {
        for (Widget* widget : rectangle.Widgets()) widget->Paint(*this);
    }
    for (const RectTransform* child : rectangle.ActiveChildren()) PaintTree(*child, style);
}

void Painter::Begin(const RectTransform& rectangle, const PaintStyle& style) {
    const bool onScreen = canvas_.space == CanvasSpace::Screen;
    style_ = style;
    batch_.clip = onScreen && std::isfinite(style.clip.min.x) ? std::optional(style.clip) : std::nullopt;
    toWorld_ = growing_ * rectangle.Owner().WorldMatrix();
    pixel_ = 1 / (pixelsPerWorldUnit_ * grow_ * std::abs(rectangle.Owner().WorldScale().y));
    const Vec2 diagonal(toWorld_[0].x, toWorld_[1].y);
    // A turn or a scale of its own changes the diagonal, so such a widget is not snapped.
    onGrid_ = onScreen && glm::distance(diagonal, Vec2(Canvas::ScreenScale())) < 1e-5f;
}

Vec2 Painter::Snap(Vec2 point) const {
    // Rounds in window pixels and converts back: with a pixel of 0.5 and the origin at 100.25, 3.1
    // lies at 106.45, goes to 106 and returns as 2.875.
    const Vec2 origin(toWorld_[3]);
    // The bias keeps an edge that lies exactly between two pixels from flickering with rounding errors.
    return onGrid_ ? (glm::floor(origin + point / pixel_ + 0.51f) - origin) * pixel_ : point;
}

float Painter::Snap(float length) const {
    return onGrid_ && length > 0 ? std::max(std::round(length / pixel_), 1.0f) * pixel_ : length;
}

Rect Painter::Snap(Rect rect) const {
    // The size is rounded apart from the position, so equal rectangles stay equal wherever they
    // lie.
    const Vec2 size(Snap(rect.Size().x), Snap(rect.Size().y));
    const Vec2 corner = Snap(rect.Center() - size / 2.0f);
    return {corner, corner + size};
}

void Painter::DrawQuads(std::span<const Quad> quads, const std::shared_ptr<Texture>& texture) {
    vertices_.clear();
    indices_.clear();
    for (const Quad& quad : quads) AddCutPolygon(quad, cuts_);
    batch_.texture = texture;
    if (!indices_.empty()) list_.AddTriangles(batch_, vertices_, indices_);
}

void Painter::DrawGlyph(Glyph glyph, Vec2 origin, float size, Color color, bool outline) {
    GlyphRendering rendering{.pixelSize = BitmapSize(size / pixel_, onGrid_), .outline = outline};
    const bool asBitmap = rendering.pixelSize > 0;
    if (asBitmap && onGrid_) {
        // The fraction of the column goes into the bitmap and the origin moves to the pixel's
        // edge, so that texels match pixels. A column of 40.3 gives a fraction of 0.3 and an
        // origin at 40.
        const float column = toWorld_[3].x + origin.x / pixel_ + 0.01f;
        rendering.subpixel = column - std::floor(column);
        origin = Snap(origin - Vec2(rendering.subpixel * pixel_, 0));
    }
    const float scale = asBitmap ? size / rendering.pixelSize : size;
    const GlyphPicture picture = Fonts::Rasterize(glyph, rendering);
    if (!picture.atlas) return;

    const auto corner = [&](Vec2 at) {
        const Vec2 offset = glm::mix(picture.bounds.min, picture.bounds.max, at) * scale;
        return DrawVertex{{origin + offset, 0}, glm::mix(picture.uv.min, picture.uv.max, Vec2(at.x, 1 - at.y)), color};
    };
    const Quad quad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    batch_.distanceField = !asBitmap;
    DrawQuads({&quad, 1}, picture.atlas);
    // Later quads share this batch state and must not be drawn as distance fields.
    batch_.distanceField = false;
}

void Painter::AddCutPolygon(std::span<const DrawVertex> polygon, std::span<const Cut> cuts) {
    if (polygon.size() < 3) return;
    if (cuts.empty()) return AddPolygon(polygon);

    const Cut& cut = cuts.front();
    const float fade = cut.smooth ? pixel_ / 2 : 0;
    AddCutPolygon(Clip(polygon, {cut.normal, cut.offset + fade}), cuts.subspan(1));
    if (!cut.smooth) return;
    // The band within half a pixel of the line is cut out separately, so that its alpha can run
    // from 0 at the outer side to 1 at the inner.
    std::vector<DrawVertex> fringe =
        Clip(Clip(polygon, {cut.normal, cut.offset - fade}), {-cut.normal, -cut.offset - fade});
    for (DrawVertex& vertex : fringe) vertex.color.a *= InverseLerp(-fade, fade, DepthInside(cut, vertex));
    AddCutPolygon(fringe, cuts.subspan(1));
}

void Painter::AddPolygon(std::span<const DrawVertex> polygon) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    for (const auto& [position, uv, color] : polygon) {
        const Color styled =
            Lerp(color, style_.highlight, style_.highlight.a).WithAlpha(Clamp01(color.a) * style_.opacity);
        vertices_.push_back({Vec3(toWorld_ * Vec4(position, 1)), uv, styled});
    }
    // A fan around the first corner, which relies on the polygon being convex: 5 corners give 3
    // triangles.
    for (uint32_t i = 2; i < polygon.size(); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}
