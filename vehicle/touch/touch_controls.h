#pragma once

#include "vehicle/touch/touch_widgets.h"

/// Shows the on-screen controls that suit the moment, and hands what they read to the car or the character.
class TouchControls final : public Zolt_UIComponent {
public:
    Ref<Zolt_UIController> throttle, brake, left, right, handbrake, nos;
    Ref<TouchWheel> steeringWheel;
    Ref<TouchStick> joystick, walkingStick;
    /// Shown in their gearbox modes, with or without a touch screen.
    Ref<SceneObject> gearSelector, shiftButtons;
    Ref<Zolt_UI_DashboardSlider> gearSlider;

    static void Describe(TypeBuilder<TouchControls>& type);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void ShowDrivingControls(bool shown);
};
