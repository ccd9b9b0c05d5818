#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "vehicle/core/component.h"

/// A pedal: its output rises while it is pressed, and falls when it is let go.
class Zolt_UIController final : public Zolt_UIComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Button> button;
    float input = 0;        ///< From 0 to 1.
    float sensitivity = 5;  ///< Rise per second.
    float gravity = 5;      ///< Fall per second.
    bool isPressing = false;

    void OnPointerDown(const UiPointerEvent&) override { isPressing = true; }
    void OnPointerUp(const UiPointerEvent&) override { isPressing = false; }

    static void Describe(TypeBuilder<Zolt_UIController>& type);

private:
    void OnCreate() override { button = Owner().Get<Button>(); }
    void OnEnable() override { Release(); }
    void OnDisable() override { Release(); }
    void OnFrame() override;
    void Release();
};

/// A knob that follows a finger within its round widget, and springs back.
class TouchStick final : public Zolt_UIComponent,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IDragHandler {
public:
    Ref<RectTransform> knob;
    float travel = 50;  ///< Of the knob, in canvas units.
    Vec2 input;         ///< No longer than 1.

    void OnPointerDown(const UiPointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const UiPointerEvent&) override { Deflect({}); }
    void OnDrag(const UiPointerEvent& event) override;

    static void Describe(TypeBuilder<TouchStick>& type);

private:
    void OnDisable() override { Deflect({}); }
    void Deflect(Vec2 deflection);
};

/// A wheel that a finger turns about its centre, and that straightens when let go.
class TouchWheel final : public Zolt_UIComponent,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IDragHandler {
public:
    Ref<SceneObject> rim;
    float lockAngle = 120;
    float returnSpeed = 480;  ///< Degrees per second.

    /// From -1 (left) to 1.
    float Steering() const { return angle_ / lockAngle; }

    void OnPointerDown(const UiPointerEvent& event) override;
    void OnPointerUp(const UiPointerEvent&) override { grip_.reset(); }
    void OnDrag(const UiPointerEvent& event) override;

    static void Describe(TypeBuilder<TouchWheel>& type);

private:
    void OnDisable() override {
        angle_ = 0;
        grip_.reset();
    }
    void OnFrame() override;

    float angle_ = 0;           // Clockwise.
    std::optional<Vec2> grip_;  // The finger, from the centre.
};

/// The D-N-R-P selector.
class Zolt_UI_DashboardSlider final : public Zolt_UIComponent {
public:
    enum class ButtonType { AutomaticGear_D, AutomaticGear_N, AutomaticGear_R, AutomaticGear_P };

    ButtonType buttonType = ButtonType::AutomaticGear_D;
    Ref<Slider> slider;
    int sliderValue = 0;
    int sliderValueOld = 0;

    /// Moves the selector without commanding the car.
    void Show(int position);
    void OnValueChanged() const;

    static void Describe(TypeBuilder<Zolt_UI_DashboardSlider>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Drags over its widget orbit the player's camera.
class Zolt_UI_Drag final : public Zolt_UIComponent, public IDragHandler {
public:
    void OnDrag(const UiPointerEvent& event) override;
    void OnEndDrag(const UiPointerEvent& event) override;

    static void Describe(TypeBuilder<Zolt_UI_Drag>&) {}
};
