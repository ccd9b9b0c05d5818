#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

/// A corner radius that makes a square a circle, and any other rectangle a pill.
inline constexpr float kFullyRound = 1e6f;

/// A rectangle with round corners, a border and a shadow, smooth at any size. It catches pointers unless told not to.
class Shape : public Graphic {
public:
    Shape() { blocksPointer = true; }

    float cornerRadius = 0;
    /// Multiplies `color` towards the lower edge, for a gradient.
    Color bottomTint = kWhite;
    /// Inside the edge. With a clear `color` it makes a frame or a ring.
    float borderWidth = 0;
    Color borderColor = kWhite;
    /// How far the shadow, or glow, reaches beyond the edge. None of it lies under the shape.
    float shadowSize = 0;
    Color shadowColor{0, 0, 0, 0.3f};

    bool IsHit(Vec2 local) const override;

    static void Describe(TypeBuilder<Shape>& type);

protected:
    /// `uv.min` is at the top left of `rect`.
    void PaintShape(Painter& painter, Rect rect, const std::shared_ptr<Texture>& texture, Rect uv) const;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A shape in one colour, or a sprite tinted by it, of which a part can be shown.
class UiImage final : public Shape {
public:
    std::shared_ptr<Sprite> sprite;
    /// Fits a texture inside the rectangle in place of stretching it. Icons always keep their shape.
    bool preserveAspect = false;

    /// Fills from the left, from the bottom, or clockwise about the centre.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    /// From the right, from the top, or anticlockwise.
    bool fillReversed = false;
    /// Where a radial fill starts, in degrees clockwise from the top, and how far a full one goes round.
    float fillStartAngle = 0;
    float fillSweep = 360;

    void Paint(Painter& painter) override;

    static void Describe(TypeBuilder<UiImage>& type);

private:
    void PaintWhole(Painter& painter) const;
    void PaintStraightFill(Painter& painter, Axis2D axis) const;
    void PaintRadialFill(Painter& painter) const;
};

/// Shows a texture, such as one that a camera renders into.
class RawImage final : public Shape {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};
    /// Crops the texture to the rectangle's shape in place of stretching it.
    bool cropToFill = false;

    void Paint(Painter& painter) override;

    static void Describe(TypeBuilder<RawImage>& type);
};
