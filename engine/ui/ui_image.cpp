/*
 * Paints rounded shapes, images, icons and raw textures. The image classes choose a rectangle and
 * the part of the texture to show, and PaintShape turns these into a shadow, a body and a border,
 * in that order. Partial fills don't change the geometry: they paint the whole image under cuts,
 * half-planes that limit what is drawn. Hit testing ignores fills and aspect fitting, and looks
 * only at the full rounded rectangle.
 */
#include "engine/ui/ui_image.h"

#include "engine/ui/rounded_rect.h"

namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// The largest rectangle of that shape in the middle of `bounds`.
Rect FitInside(Rect bounds, Vec2 shape) {
    // Only the proportions of `shape` count. Bounds of 200 by 100 and a shape of 1 by 1 give
    // ratios 200 and 100, so the result is the middle 100 by 100. The absolute value and the sign
    // let a flipped rectangle, such as a mirrored uvRect, stay flipped.
    const Vec2 ratio = glm::abs(bounds.Size()) / shape;
    const Vec2 half = glm::sign(bounds.Size()) * shape * std::min(ratio.x, ratio.y) / 2.0f;
    return {bounds.Center() - half, bounds.Center() + half};
}

/// Keeps the half that lies clockwise of a line from `center` at that many degrees clockwise from the top.
Cut ClockwiseOf(Vec2 center, float degrees, bool smooth) {
    // At 0 degrees the normal is (1, 0), which keeps the right half. At 90 it is (0, -1), which
    // keeps the lower half.
    const Vec2 normal(std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad));
    return {normal, glm::dot(normal, center), smooth};
}

// Negating both normal and offset leaves the line where it is and swaps the kept side.
Cut Opposite(Cut cut) { return {-cut.normal, -cut.offset, cut.smooth}; }

}  // namespace

bool Shape::IsHit(Vec2 local) const {
    // The first test covers blocksPointer and the plain rectangle, the second drops the corners
    // that the radius cuts away.
    return Graphic::IsHit(local) && RoundedRect::DistanceFromEdge(Rectangle().LocalRect(), cornerRadius, local) <= 0;
}

void Shape::PaintShape(Painter& painter, Rect rect, const std::shared_ptr<Texture>& texture, Rect uv) const {
    // A rectangle without width or height paints nothing, not even its shadow.
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    rect = painter.Snap(rect);
    const RoundedRect shape(rect, cornerRadius, painter.Pixel(), shadowSize);
    // Square edges on the pixel grid are sharp already. Others get a ramp one pixel wide, half on
    // each side of the edge.
    const float fade = painter.IsOnGrid() && cornerRadius <= 0 ? 0 : painter.Pixel() / 2;
    std::vector<Painter::Quad> quads;

    if (shadowSize > 0) {
        // Positive distances lie outside the edge. A size of 10 and an alpha of 0.3 give 0 at 10,
        // 0.09 at 4 and 0.3 at the edge, so the shadow falls off quickly and then trails away.
        shape.AddBands({{shadowSize, shadowColor.WithAlpha(0), shadowSize * 0.35f},
                        {shadowSize * 0.4f, shadowColor.WithAlpha(shadowColor.a * 0.3f), shadowSize * 0.25f},
                        {0, shadowColor}},
                       quads);
        painter.DrawQuads(quads);
    }
    if (color.a > 0) {
        // The list is shared between the passes, so without this the shadow would be drawn again
        // with the body's texture and tint.
        quads.clear();
        shape.AddBands({{fade, color.WithAlpha(0)}, {-fade, color}}, quads);
        shape.AddInterior({-fade, color}, quads);
        for (Painter::Quad& quad : quads) {
            for (DrawVertex& vertex : quad) {
                // Measured downwards because positions grow upwards while `uv.min` is at the top.
                // Taking it from each vertex's position keeps the texture and gradient even across
                // bands and interior.
                const Vec2 fromTopLeft =
                    Vec2(vertex.position.x - rect.min.x, rect.max.y - vertex.position.y) / rect.Size();
                vertex.uv = glm::mix(uv.min, uv.max, fromTopLeft);
                vertex.color = vertex.color * Lerp(kWhite, bottomTint, fromTopLeft.y);
            }
        }
        painter.DrawQuads(quads, texture);
    }
    if (borderWidth > 0) {
        // A border thinner than a pixel is drawn a pixel wide, and fainter.
        const float width = std::max(painter.Snap(borderWidth), painter.Pixel());
        const Color solid = borderColor.WithAlpha(borderColor.a * std::min(borderWidth / painter.Pixel(), 1.0f));
        const Color clear = borderColor.WithAlpha(0);
        quads.clear();
        // With a pixel of 1 and a width of 3, the stops are 0.5, -0.5, -2.5 and -3.5: a soft outer
        // edge, a solid middle and a soft inner edge.
        shape.AddBands({{fade, clear}, {-fade, solid}, {fade - width, solid}, {-fade - width, clear}}, quads);
        painter.DrawQuads(quads);
    }
}

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Base<Graphic>()
        .Field("cornerRadius", &Shape::cornerRadius)
        .Field("bottomTint", &Shape::bottomTint)
        .Field("borderWidth", &Shape::borderWidth)
        .Field("borderColor", &Shape::borderColor)
        .Field("shadowSize", &Shape::shadowSize)
        .Field("shadowColor", &Shape::shadowColor);
}

void UiImage::Paint(Painter& painter) {
    if (fillMethod == FillMethod::None) return PaintWhole(painter);
    // Written this way round, the test also rejects NaN.
    if (!(fillAmount > 0)) return;
    if (fillMethod == FillMethod::Radial) return PaintRadialFill(painter);
    PaintStraightFill(painter, fillMethod == FillMethod::Horizontal ? kHorizontal : kVertical);
}

void UiImage::PaintWhole(Painter& painter) const {
    const Rect rect = Rectangle().LocalRect();
    if (!sprite) return PaintShape(painter, rect, nullptr, kWholeTexture);
    if (sprite->texture) {
        return PaintShape(painter, preserveAspect ? FitInside(rect, sprite->texture->Size()) : rect, sprite->texture,
                          kWholeTexture);
    }
    // An icon is drawn as a glyph in `color`, without the border, shadow or gradient of
    // PaintShape.
    const Rect square = painter.Snap(FitInside(rect, {1, 1}));
    if (square.Size().x > 0) painter.DrawGlyph(Fonts::Icon(sprite->icon), square.min, square.Size().x, color);
}

void UiImage::PaintStraightFill(Painter& painter, Axis2D axis) const {
    if (fillAmount >= 1) return PaintWhole(painter);
    const Rect rect = Rectangle().LocalRect();
    // From 0 to 200 with an amount of 0.25, the cut is at 50 and the part below it is kept.
    // Reversed, it is at 150 and the part above is kept. The span is that of the full rectangle,
    // even if a texture is fitted inside it.
    Cut beyondEdge{.offset = Lerp(rect.min[axis], rect.max[axis], fillReversed ? 1 - fillAmount : fillAmount)};
    beyondEdge.normal[axis] = 1;
    painter.WithCuts({fillReversed ? beyondEdge : Opposite(beyondEdge)}, [&] { PaintWhole(painter); });
}

void UiImage::PaintRadialFill(Painter& painter) const {
    const float sweep = fillSweep * Clamp01(fillAmount);
    if (sweep >= 360) return PaintWhole(painter);
    const Vec2 center = Rectangle().LocalRect().Center();
    // A reversed fill begins earlier and ends at fillStartAngle, so the sector below can run
    // clockwise in both cases.
    const float start = fillReversed ? fillStartAngle - sweep : fillStartAngle;
    const Cut first = ClockwiseOf(center, start, true);
    // This cut is the seam between the two halves. It isn't smooth, as two softened edges would
    // show as a faint line there.
    const Cut middle = ClockwiseOf(center, start + sweep / 2, false);
    const Cut last = ClockwiseOf(center, start + sweep, true);
    // Two cuts can only bound up to half a turn, so the sector is drawn in halves.
    painter.WithCuts({Opposite(middle), first}, [&] { PaintWhole(painter); });
    painter.WithCuts({middle, Opposite(last)}, [&] { PaintWhole(painter); });
}

void UiImage::Describe(TypeBuilder<UiImage>& type) {
    type.Base<Shape>()
        .Field("sprite", &UiImage::sprite)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillReversed", &UiImage::fillReversed)
        .Field("fillStartAngle", &UiImage::fillStartAngle)
        .Field("fillSweep", &UiImage::fillSweep);
}

void RawImage::Paint(Painter& painter) {
    if (!texture) return;
    const Rect rect = Rectangle().LocalRect();
    // The shape is in texture coordinates. A 100 by 100 rectangle and a 200 by 100 texture give
    // (0.5, 1), so a full uvRect is cropped to u from 0.25 to 0.75.
    PaintShape(painter, rect, texture, cropToFill ? FitInside(uvRect, rect.Size() / texture->Size()) : uvRect);
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Shape>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Field("cropToFill", &RawImage::cropToFill);
}
