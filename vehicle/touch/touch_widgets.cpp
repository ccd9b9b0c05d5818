/*
 * Turns fingers on the screen into pedal, stick, wheel, gear and camera input. Pointer events note
 * what the finger does, and the frame step moves pedal and wheel values gradually towards it or
 * back to rest. The gear selector polls its slider and commands the car only when the position
 * changes. Pedals, stick and wheel reset when disabled, so a touch cut short by hiding them does
 * not stay in force.
 */
#include "vehicle/touch/touch_widgets.h"

#include "engine/core/time.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/input_manager.h"

namespace {

Vec2 FromCentre(SceneObject& widget, const UiPointerEvent& event) {
    const RectTransform& rect = RectTransform::Of(widget);
    // The local point is measured from the pivot, so the way from pivot to centre comes off. With
    // the pivot at (0, 0) and a size of 200 by 100, a touch at (100, 50) gives (0, 0).
    return rect.ScreenToLocal(event.position) - (0.5f - rect.pivot) * rect.Size();
}

// With x as the first argument, zero points up and angles grow clockwise: (1, 0) gives 90.
float ClockAngle(Vec2 direction) { return std::atan2(direction.x, direction.y) * kRadToDeg; }

}  // namespace

void Zolt_UIController::Release() {
    input = 0;
    isPressing = false;
}

void Zolt_UIController::OnFrame() {
    // A button that cannot be used also drops the press, so the finger has to come down again
    // afterwards.
    if (button && !button->interactable) Release();
    input = Clamp01(input + Time::Delta() * (isPressing ? sensitivity : -gravity));
}

void Zolt_UIController::Describe(TypeBuilder<Zolt_UIController>& type) {
    using Self = Zolt_UIController;
    type.Field("button", &Self::button)
        .Field("input", &Self::input)
        .Field("sensitivity", &Self::sensitivity)
        .Field("gravity", &Self::gravity)
        .Field("isPressing", &Self::isPressing);
}

void TouchStick::OnDrag(const UiPointerEvent& event) {
    // Scaled before it is limited, which keeps the direction: with a travel of 50, a finger at
    // (100, 0) gives (2, 0), cut to (1, 0).
    Deflect(Vec2(ClampLength(Vec3(FromCentre(Owner(), event) / travel, 0), 1)));
}

void TouchStick::Deflect(Vec2 deflection) {
    input = deflection;
    if (knob) knob->SetAnchoredPosition(input * travel);
}

void TouchStick::Describe(TypeBuilder<TouchStick>& type) {
    type.Field("knob", &TouchStick::knob).Field("travel", &TouchStick::travel).State("input", &TouchStick::input);
}

void TouchWheel::OnPointerDown(const UiPointerEvent& event) { grip_ = FromCentre(Owner(), event); }

void TouchWheel::OnDrag(const UiPointerEvent& event) {
    constexpr float kHubRadius = 16;  // Nearer the centre, a twitch would spin the wheel.
    const Vec2 finger = FromCentre(Owner(), event);
    // Inside the hub the old grip is kept, so the turn is measured from there once the finger is
    // out again.
    if (!grip_ || glm::length(finger) < kHubRadius) return;
    // Adds the short way round since the last event, so crossing the bottom does not throw the
    // wheel: from 170 to -170 degrees is a turn of 20.
    angle_ = std::clamp(angle_ + DeltaAngle(ClockAngle(*grip_), ClockAngle(finger)), -lockAngle, lockAngle);
    grip_ = finger;
}

void TouchWheel::OnFrame() {
    if (!grip_) angle_ = MoveTowards(angle_, 0.0f, returnSpeed * Time::Delta());
    // Positive z turns anticlockwise on screen, hence the minus.
    rim->SetLocalEulerAngles({0, 0, -angle_});
}

void TouchWheel::Describe(TypeBuilder<TouchWheel>& type) {
    type.Field("rim", &TouchWheel::rim)
        .Field("lockAngle", &TouchWheel::lockAngle)
        .Field("returnSpeed", &TouchWheel::returnSpeed)
        .Property("Steering", &TouchWheel::Steering);
}

void Zolt_UI_DashboardSlider::Show(int position) {
    slider->SetValueWithoutNotify(static_cast<float>(position));
    // With both values equal, the next OnFrame sees no change and sends no command.
    sliderValue = sliderValueOld = position;
}

void Zolt_UI_DashboardSlider::OnValueChanged() const {
    using Gear = Zolt_Gearbox::SemiAutomaticDNRPGear;
    // P is the last gear; a slider position beyond it is dropped rather than cast.
    if (sliderValue < 0 || sliderValue > static_cast<int>(Gear::P)) return;
    Zolt_InputManager::AutomaticGear(static_cast<Gear>(sliderValue));
}

void Zolt_UI_DashboardSlider::OnCreate() {
    if (!slider) slider = Owner().Get<Slider>();
    // The starting position counts as already seen, so it is not sent as a command.
    sliderValue = sliderValueOld = static_cast<int>(slider->Value());
}

void Zolt_UI_DashboardSlider::OnFrame() {
    sliderValue = static_cast<int>(slider->Value());
    if (std::exchange(sliderValueOld, sliderValue) != sliderValue) OnValueChanged();
}

void Zolt_UI_DashboardSlider::Describe(TypeBuilder<Zolt_UI_DashboardSlider>& type) {
    using Self = Zolt_UI_DashboardSlider;
    type.Field("buttonType", &Self::buttonType)
        .Field("slider", &Self::slider)
        .Field("sliderValue", &Self::sliderValue)
        .Field("sliderValueOld", &Self::sliderValueOld);
}

void Zolt_UI_Drag::OnDrag(const UiPointerEvent& event) {
    if (const Ref<Zolt_Camera> camera = Zolt_SceneManager::Instance()->activePlayerCamera) {
        camera->OnDrag(event);
        camera->orbitHolding = true;
    }
}

void Zolt_UI_Drag::OnEndDrag(const UiPointerEvent&) {
    if (const Ref<Zolt_Camera> camera = Zolt_SceneManager::Instance()->activePlayerCamera) camera->orbitHolding = false;
}
