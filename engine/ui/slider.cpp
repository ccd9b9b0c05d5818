/*
 * Maps a pointer's place on a track to a number, and that number back to the anchors of the fill
 * and the handle. Pressing and dragging share `OnDrag`, which goes through `SetValue` and so
 * notifies listeners. The picture follows at the next layout, when `ArrangeChildren` reads the
 * value.
 */
#include "engine/ui/slider.h"

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares values after limiting and rounding, so with whole numbers a drag from 3 to 3.2
    // raises nothing.
    if (Value() != before) onValueChanged.Raise(Value());
}

void Slider::OnPointerDown(const UiPointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press counts as a drag to that spot, so the value jumps there without any movement.
    OnDrag(event);
}

void Slider::OnDrag(const UiPointerEvent& event) {
    if (!interactable) return;
    const RectTransform& track = handle ? RectTransform::Of(*handle->Owner().Parent()) : Rectangle();
    const Axis2D axis = TravelAxis();
    // Measured in the track's own space, so a moved, turned or scaled slider still works.
    const float along = InverseLerp(track.LocalRect().min[axis], track.LocalRect().max[axis],
                                    track.ScreenToLocal(event.position)[axis]);
    SetValue(Lerp(minValue, maxValue, IsReversed() ? 1 - along : along));
}

bool Slider::ArrangeChildren(Axis2D axis) {
    if (axis != TravelAxis()) return false;
    const float share = InverseLerp(minValue, maxValue, Value());
    const float along = IsReversed() ? 1 - share : share;
    if (fill) {
        // The fill reaches from the end where the travel starts: a share of 0.25 spans 0 to 0.25,
        // or 0.75 to 1 if reversed.
        fill->anchorMin[axis] = IsReversed() ? along : 0;
        fill->anchorMax[axis] = IsReversed() ? 1 : along;
    }
    if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = along;
    // False leaves the children to their anchors, which the same layout pass reads right after
    // this call.
    return false;
}

float Slider::Allowed(float value) const {
    // `minValue` may be the larger one, and `std::clamp` needs its bounds in order.
    const float inRange = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(inRange) : inRange;
}

Axis2D Slider::TravelAxis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? kHorizontal
                                                                                                  : kVertical;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("value", &Slider::Value, &Slider::SetValue)
        .Field("onValueChanged", &Slider::onValueChanged);  // After the value, so that making a copy raises nothing.
}
