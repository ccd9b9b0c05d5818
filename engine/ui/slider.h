#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// Picks a number by where it is pressed or dragged.
class Slider final : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Both optional. Each travels across its own parent; the handle's parent is what a pointer is measured against.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    SceneEvent<float> onValueChanged;

    float Value() const { return Allowed(value_); }
    /// Raises `onValueChanged` if the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Allowed(value); }

    void OnPointerDown(const UiPointerEvent& event) override;
    void OnDrag(const UiPointerEvent& event) override;
    bool ArrangeChildren(Axis2D axis) override;

    static void Describe(TypeBuilder<Slider>& type);

private:
    float Allowed(float value) const;
    Axis2D TravelAxis() const;
    bool IsReversed() const;

    float value_ = 0;
};
