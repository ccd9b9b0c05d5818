/*
 * Lays out trees of rectangles and keeps each object's local position in step with its anchors.
 * `LayOutTree` collects the active rectangles, then for each axis measures from the leaves up and
 * arranges from the root down. Measuring fills `wanted_`, and arranging turns it into `size_` and
 * a position, either through a widget's `ArrangeChildren` or through `FollowAnchors`.
 * `anchorPoint_` carries over between layouts, so an offset from the anchors survives when the
 * parent changes size.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/widget.h"

void Insets::Describe(TypeBuilder<Insets>& type) {
    type.Field("left", &Insets::left)
        .Field("right", &Insets::right)
        .Field("top", &Insets::top)
        .Field("bottom", &Insets::bottom);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    const Ref<RectTransform> existing = object.Get<RectTransform>();
    return existing ? *existing : object.Add<RectTransform>();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({anchorPoint_ + position, Owner().LocalPosition().z});
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    SetAnchoredPosition(offset);
    return *this;
}

RectTransform& RectTransform::Resize(Vec2 size) {
    sizeDelta = size;
    fitWidth = fitHeight = false;
    return *this;
}

RectTransform& RectTransform::Stretch(Insets insets) {
    anchorMin = Anchor::kBottomLeft;
    anchorMax = Anchor::kTopRight;
    pivot = Anchor::kCenter;
    // Uneven insets move the centre: left 10 and right 30 give an x of (10 - 30) / 2 = -10 and a
    // `sizeDelta.x` of -40. In a parent 200 wide that is 160 units, from 10 to 170.
    SetAnchoredPosition(insets.Shrink({}).Center());
    return Resize(-insets.Total());
}

Rect RectTransform::ScreenRect() const {
    const auto [min, max] = LocalRect();
    const Bounds box = Bounds{{min, 0}, {max, 0}}.Transformed(Owner().WorldMatrix());
    return {Vec2(box.min), Vec2(box.max)};
}

void RectTransform::SetSpan(Axis2D axis, float start, float size) {
    size_[axis] = std::max(size, 0.0f);
    // The position is stored as the anchor point with no offset, so `AnchoredPosition` reads 0 on
    // this axis after a layout has placed the rectangle. A start of 20, a size of 100 and a pivot
    // of 0.5 put the pivot at 70.
    MoveAlong(axis, start + size_[axis] * pivot[axis], 0);
}

void RectTransform::LayOutTree() {
    GatherChildren();
    // Widths come first, because the height of wrapped text and of a grid depends on them.
    for (const Axis2D axis : {kHorizontal, kVertical}) {
        Measure(axis);
        // The root has no parent rectangle to follow here, so it takes the size it asked for.
        size_[axis] = wanted_[axis];
        Arrange(axis);
    }
}

void RectTransform::GatherChildren() {
    // From here on `Size` returns `size_` instead of `sizeDelta`.
    laidOut_ = true;
    children_.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const SceneObject& child = Owner().Child(i);
        RectTransform* rectangle = child.ActiveSelf() ? child.Get<RectTransform>().Get() : nullptr;
        // Skipping a child also leaves out everything below it, so an object without a rectangle
        // cuts its descendants off from the layout.
        if (!rectangle || rectangle->isCanvas_) continue;
        children_.push_back(rectangle);
        rectangle->GatherChildren();
    }
}

void RectTransform::Measure(Axis2D axis) {
    // Children come first, because a widget's `ContentSize` may read their `WantedSize`.
    for (RectTransform* child : children_) child->Measure(axis);
    wanted_[axis] = sizeDelta[axis];
    if (!Fits(axis)) return;
    for (Widget* widget : widgets_) wanted_[axis] = std::max(wanted_[axis], widget->ContentSize(axis));
}

void RectTransform::Arrange(Axis2D axis) {
    bool arranged = false;
    // `|=` does not short-circuit, so every widget gets its call even after one has returned true.
    // A widget that returns false may still have changed its children's anchors, which are read
    // below.
    for (Widget* widget : widgets_) arranged |= widget->ArrangeChildren(axis);
    const Rect own = LocalRect();
    for (RectTransform* child : children_) {
        if (!arranged || child->ignoreLayout) child->FollowAnchors(axis, own);
        child->Arrange(axis);
    }
}

void RectTransform::FollowAnchors(Axis2D axis, Rect parent) {
    const float start = parent.min[axis] + parent.Size()[axis] * anchorMin[axis];
    const float span = parent.Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    // `wanted_` is at least `sizeDelta`, and more if the rectangle fits larger content, so content
    // can push it past its anchors.
    size_[axis] = std::max({span + sizeDelta[axis], wanted_[axis], 0.0f});
    const float anchorPoint = start + span * pivot[axis];
    // The old offset is read before `MoveAlong` replaces `anchorPoint_`. If the anchor point has
    // not moved, the local position is already right.
    if (anchorPoint != anchorPoint_[axis]) MoveAlong(axis, anchorPoint, AnchoredPosition()[axis]);
}

void RectTransform::MoveAlong(Axis2D axis, float anchorPoint, float offset) {
    anchorPoint_[axis] = anchorPoint;
    Vec3 position = Owner().LocalPosition();
    // Writes the new coordinate and compares the old one with it, so an unchanged position is not
    // set again.
    if (std::exchange(position[axis], anchorPoint + offset) != anchorPoint + offset) Owner().SetLocalPosition(position);
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("fitWidth", &RectTransform::fitWidth)
        .Field("fitHeight", &RectTransform::fitHeight)
        .Field("grow", &RectTransform::grow)
        .Field("ignoreLayout", &RectTransform::ignoreLayout)
        .Field("anchorPoint", &RectTransform::anchorPoint_)
        .Private()
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("size", &RectTransform::Size);
}
