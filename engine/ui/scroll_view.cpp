/*
 * Scrolls a content rectangle by changing `scrolled_`, which dragging, the wheel, a fling and
 * `SetNormalizedPosition` all write. Nothing moves at once: the next layout calls
 * `ArrangeChildren`, which clamps `scrolled_` again, places the content and adjusts the thumb.
 * While a drag lasts, `OnFrame` measures its speed, and afterwards it uses that speed for the
 * fling.
 */
#include "engine/ui/scroll_view.h"

namespace {

constexpr float kUnitsPerNotch = 60;
/// Per second: how fast the measured speed follows the pointer, and how fast a fling dies away.
constexpr float kSpeedTracking = 30;
constexpr float kFlingFriction = 4;

}  // namespace

Vec2 ScrollView::Overflow() const {
    if (!content) return {};
    // An axis that does not scroll is multiplied by 0, which pins `scrolled_` to 0 there in every
    // clamp.
    return glm::max(content->Size() - Rectangle().Size(), 0.0f) * Vec2(horizontal, vertical);
}

Vec2 ScrollView::NormalizedPosition() const {
    // y is reversed, because `scrolled_.y` counts from the top: 50 of an overflow of 200 gives
    // 0.75.
    return {InverseLerp(0, Overflow().x, scrolled_.x), InverseLerp(Overflow().y, 0, scrolled_.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    scrolled_ = Overflow() * Vec2(Clamp01(position.x), 1 - Clamp01(position.y));
    velocity_ = {};
}

void ScrollView::MoveContent(Vec2 offset) {
    // Content that moves right brings its left edge nearer to the view, while content that moves
    // up takes its top edge further away, hence the opposite signs.
    scrolled_ = glm::clamp(scrolled_ + Vec2(-offset.x, offset.y), Vec2(), Overflow());
}

void ScrollView::OnBeginDrag(const UiPointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(const UiPointerEvent& event) {
    const Vec2 offset = event.delta / Vec2(Owner().WorldScale());
    // Added up because several drag events may arrive before `OnFrame` takes the sum.
    draggedThisFrame_ += offset;
    MoveContent(offset);
}

void ScrollView::OnScroll(const UiPointerEvent& event) {
    velocity_ = {};
    // One positive notch moves the content 60 units down, towards its top edge. Without vertical
    // scrolling, the offset lies along x.
    MoveContent(event.scroll * kUnitsPerNotch * (vertical ? Vec2(0, -1) : Vec2(1, 0)));
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    // A frame without duration would divide by zero below.
    if (seconds <= 0) return;
    if (dragging_) {
        // A pointer held still feeds in zeros, so the speed fades before release and no fling
        // follows.
        velocity_ = Lerp(velocity_, dragged / seconds, ApproachFactor(kSpeedTracking, seconds));
    } else if (glm::length(velocity_) > 1) {
        MoveContent(velocity_ * seconds);
        velocity_ = Lerp(velocity_, {}, ApproachFactor(kFlingFriction, seconds));
    }
}

float ScrollView::ContentSize(Axis2D axis) {
    return content ? std::min(content->WantedSize(axis), maxFitSize[axis]) : 0;
}

bool ScrollView::ArrangeChildren(Axis2D axis) {
    if (!content) return false;
    const Rect view = Rectangle().LocalRect();
    const float viewSize = view.Size()[axis];
    const float size = Scrolls(axis) ? std::max(content->WantedSize(axis), viewSize) : viewSize;
    // The content may have shrunk or the view grown since the last scroll.
    scrolled_[axis] = std::clamp(scrolled_[axis], 0.0f, size - viewSize);
    // `SetSpan` wants the lower edge, but y scrolls from the top: with the view's top at 50, 30
    // scrolled and a size of 400, the content spans -320 to 80.
    content->SetSpan(axis, axis == kHorizontal ? view.min.x - scrolled_.x : view.max.y + scrolled_.y - size, size);
    if (thumb && axis == (vertical ? kVertical : kHorizontal)) PlaceThumb(axis);
    return true;
}

void ScrollView::PlaceThumb(Axis2D axis) {
    const float share = Overflow()[axis] > 0 ? Rectangle().Size()[axis] / content->Size()[axis] : 0;
    // `ArrangeChildren` returns true, so without this the thumb would not follow the anchors set
    // here.
    thumb->ignoreLayout = true;
    thumb->sizeDelta[axis] = 0;
    // A view of 100 over content of 400 has a share of 0.25, so at the top the thumb spans 0.75 to
    // 1.
    thumb->anchorMin[axis] = NormalizedPosition()[axis] * (1 - share);
    thumb->anchorMax[axis] = thumb->anchorMin[axis] + share;
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<Widget>()
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("thumb", &ScrollView::thumb)
        .Field("maxFitSize", &ScrollView::maxFitSize)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition);
}
