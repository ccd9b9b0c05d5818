#pragma once

#include "engine/ui/rect_transform.h"

class Painter;

/// How a widget and everything below it are drawn.
struct PaintStyle {
    float opacity = 1;
    /// Mixed into every colour, by its alpha.
    Color highlight = kClear;
    /// Pixels outside it are not drawn. World canvases ignore it.
    Rect clip{Vec2(-INFINITY), Vec2(INFINITY)};
};

/// A component that takes part in a canvas's layout, drawing or hit testing while it is enabled.
class Widget : public Component {
public:
    RectTransform& Rectangle() const;

    /// The room that the content needs. All widths are settled before any height is asked for.
    virtual float ContentSize(Axis2D /*axis*/) { return 0; }
    /// Runs once the rectangle's own size is settled. True if it has placed the children that take part in layout.
    virtual bool ArrangeChildren(Axis2D /*axis*/) { return false; }
    virtual void Restyle(PaintStyle& /*style*/) const {}
    virtual void Paint(Painter& /*painter*/) {}

    /// Whether a pointer at that point of the rectangle's own space lands on this widget.
    virtual bool IsHit(Vec2 /*local*/) const { return false; }
    /// Whether such a pointer can land on this object, or on those below it, at all.
    virtual bool Admits(Vec2 /*local*/) const { return true; }
    /// Whether labels that float in the world keep out from under that point.
    virtual bool Covers(Vec2 local) const { return IsHit(local); }

    static void Describe(TypeBuilder<Widget>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<RectTransform> rectangle_;
};

/// A widget that is seen. Children are drawn over their parent, and later siblings over earlier ones.
class Graphic : public Widget {
public:
    Color color = kWhite;
    /// Catches pointers, even where it is transparent.
    bool blocksPointer = false;

    /// Floating labels in the world keep out from under it even where it lets pointers through, as from under a
    /// panel that tells the player something.
    bool coversLabels = false;

    bool IsHit(Vec2 local) const override { return blocksPointer && Rectangle().LocalRect().Contains(local); }
    bool Covers(Vec2 local) const override {
        return IsHit(local) || (coversLabels && Rectangle().LocalRect().Contains(local));
    }

    static void Describe(TypeBuilder<Graphic>& type);
};

/// Fades an object and all below it.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    /// When off, pointers pass through the whole group.
    bool blocksPointer = true;

    void Restyle(PaintStyle& style) const override { style.opacity *= alpha; }
    bool Admits(Vec2) const override { return blocksPointer; }

    static void Describe(TypeBuilder<CanvasGroup>& type);
};

/// Confines an object and all below it to its upright rectangle, on a screen canvas.
class RectMask final : public Widget {
public:
    void Restyle(PaintStyle& style) const override;
    bool Admits(Vec2 local) const override { return Rectangle().LocalRect().Contains(local); }
};
