#pragma once

#include "engine/scene/component.h"

class Widget;

/// A point of a rectangle as a share of its size, from the bottom left.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Indexes a `Vec2`.
enum Axis2D : int { kHorizontal, kVertical };

/// Room kept free inside each edge of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    static void Describe(TypeBuilder<Insets>& type);
};

/// A widget's rectangle, in canvas units with y up. Every object from a canvas down to a widget needs one.
/// The object's local position is where the pivot lies, so the object can be moved, turned (a positive angle about z is
/// anticlockwise) and scaled like any other. Under a screen canvas, world positions are pixels.
class RectTransform final : public Component {
public:
    /// The corners of the part of the parent that this rectangle follows.
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    /// How much larger than its anchors the rectangle is: with both anchors at one point, its size.
    Vec2 sizeDelta{100, 100};
    /// Sizes the rectangle to its text or laid-out children, but no smaller than `sizeDelta`.
    bool fitWidth = false;
    bool fitHeight = false;
    /// In a list, its share of the room that is left over, or missing, along the list.
    float grow = 0;
    /// Follows its anchors even in a list or grid.
    bool ignoreLayout = false;

    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchorPoint_; }
    void SetAnchoredPosition(Vec2 position);

    /// Pins the same point of this rectangle and of its parent together, `offset` apart.
    RectTransform& Place(Vec2 anchor, Vec2 offset = {});
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size) { return Place(anchor, offset).Resize(size); }
    /// A fixed size.
    RectTransform& Resize(Vec2 size);
    /// Covers the parent.
    RectTransform& Stretch(Insets insets = {});

    /// As of the last layout, which runs before each frame is drawn; `sizeDelta` until the first.
    Vec2 Size() const { return laidOut_ ? size_ : sizeDelta; }
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    /// Under a screen canvas, the box around it in pixels from the bottom left.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const { return Vec2(Owner().InverseTransformPoint({pixel, 0})); }

    bool IsCanvas() const { return isCanvas_; }

    // For layouts.

    /// Valid only while a canvas is being laid out or drawn.
    const std::vector<RectTransform*>& ActiveChildren() const { return children_; }
    const std::vector<Widget*>& Widgets() const { return widgets_; }
    /// The size that it asks a layout for.
    float WantedSize(Axis2D axis) const { return wanted_[axis]; }
    /// Puts its lower edge at `start` in the parent's space.
    void SetSpan(Axis2D axis, float start, float size);
    /// Lays out everything below this rectangle, which keeps its place.
    void LayOutTree();

    static void Describe(TypeBuilder<RectTransform>& type);

private:
    friend class Canvas;
    friend class Widget;

    void GatherChildren();
    void Measure(Axis2D axis);
    void Arrange(Axis2D axis);
    void FollowAnchors(Axis2D axis, Rect parent);
    void MoveAlong(Axis2D axis, float anchorPoint, float offset);
    bool Fits(Axis2D axis) const { return axis == kHorizontal ? fitWidth : fitHeight; }

    std::vector<RectTransform*> children_;
    std::vector<Widget*> widgets_;
    Vec2 anchorPoint_;  // Where the anchors were in the parent's space at the last layout.
    Vec2 wanted_;
    Vec2 size_;
    bool laidOut_ = false;
    bool isCanvas_ = false;  // A canvas is a tree of its own, even below another.
};
