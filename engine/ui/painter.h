#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/widget.h"

/// Keeps the side of a line where `dot(normal, point) >= offset`.
struct Cut {
    Vec2 normal;
    float offset = 0;
    /// Fades out over a pixel. An edge where two pieces meet must not.
    bool smooth = true;
};

/// Draws one canvas. Widgets hand it shapes in their own space, and it applies their transform and style.
class Painter {
public:
    using Quad = std::array<DrawVertex, 4>;

    /// `pixelsPerWorldUnit` is 1 on the screen. `grow` enlarges the whole canvas about its object's origin.
    Painter(DrawList& list, const Canvas& canvas, float pixelsPerWorldUnit, float grow = 1);

    void PaintCanvas(float opacity);

    /// The size of a pixel in the widget's units.
    float Pixel() const { return pixel_; }
    /// Whether the widget is on the screen, neither turned nor scaled, so that it can line up with the pixels.
    bool IsOnGrid() const { return onGrid_; }
    /// The nearest point, length or rectangle of whole pixels, if the widget is on the grid.
    Vec2 Snap(Vec2 point) const;
    float Snap(float length) const;
    Rect Snap(Rect rect) const;

    /// Calls `paint` with these cuts applied to all that it draws.
    template <class Paint>
    void WithCuts(std::initializer_list<Cut> cuts, Paint paint) {
        cuts_.assign(cuts);
        paint();
        cuts_.clear();
    }

    /// Convex quads, whose corners may coincide.
    void DrawQuads(std::span<const Quad> quads, const std::shared_ptr<Texture>& texture = nullptr);
    /// `size` is that of an em.
    void DrawGlyph(Glyph glyph, Vec2 origin, float size, Color color, bool outline = false);

private:
    void PaintTree(const RectTransform& rectangle, PaintStyle style);
    void Begin(const RectTransform& rectangle, const PaintStyle& style);
    void AddCutPolygon(std::span<const DrawVertex> polygon, std::span<const Cut> cuts);
    void AddPolygon(std::span<const DrawVertex> polygon);

    DrawList& list_;
    const Canvas& canvas_;
    float pixelsPerWorldUnit_;
    float grow_;
    Mat4 growing_{1};

    // Of the widget being drawn.
    PaintStyle style_;
    DrawStyle batch_;
    Mat4 toWorld_;
    float pixel_ = 1;
    bool onGrid_ = false;
    std::vector<Cut> cuts_;

    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
};
