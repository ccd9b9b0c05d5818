/*
 * Chooses each frame which touch widgets are active, then gathers their readings: the driving ones
 * go to the input manager's mobile inputs, the walking stick to two virtual axes. Buttons, wheel,
 * joystick and tilt are summed into one steering value. A late pass fits the gear widgets to the
 * gearbox of the player's car. Both passes take the car from the scene manager, where null means
 * that the player is on foot.
 */
#include "vehicle/touch/touch_controls.h"

#include "engine/input/input.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/settings.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/input_actions.h"
#include "vehicle/input/input_manager.h"

namespace {

using Mode = Zolt_Settings::MobileController;

/// Before the input manager, which passes the result on.
constexpr int kExecutionOrder = -21;

/// Without a sensor, tilt falls back on the buttons.
Mode ModeInUse() {
    // A tilt of exactly zero is taken to mean no sensor. The test is made on each call, so tilt
    // takes over as soon as a reading arrives.
    const Mode chosen = Zolt_Settings::Instance()->mobileController;
    return chosen == Mode::Gyro && Input::Tilt() == Vec3(0) ? Mode::TouchScreen : chosen;
}

bool DeviceIsDriving() {
    const auto& actions = Zolt_InputManager::NewInputSystemActions().Vehicle;
    return actions.Throttle.ReadFloat() != 0 || actions.Brake.ReadFloat() != 0 || actions.Steering.ReadFloat() != 0 ||
           actions.Handbrake.ReadFloat() != 0 || actions.NOS.ReadFloat() != 0;
}

}  // namespace

void TouchControls::OnFrame() {
    const bool touch = Input::TouchInUse();
    const bool driving = static_cast<bool>(Zolt_SceneManager::Instance()->activePlayerVehicle);
    ShowDrivingControls(touch && driving);
    // With touch in use, either the driving set or this stick is up, never both.
    walkingStick->Owner().SetActive(touch && !driving);
    if (!touch) return;

    VirtualInput::SetAxis("Horizontal", walkingStick->input.x);
    VirtualInput::SetAxis("Vertical", walkingStick->input.y);

    // The screen gives way to a key or a gamepad for as long as that is held.
    ZoltSettings()->mobileControllerEnabled = !DeviceIsDriving();
    // The product may pass 1 and is cut with the sum below: a tilt of 0.6 at a sensitivity of 2
    // gives 1.2, which steers as 1.
    const float tilt = ModeInUse() == Mode::Gyro ? Input::Tilt().x * ZoltSettings()->gyroSensitivity : 0;
    // Adding works without a switch on the mode because hidden widgets reset themselves to zero
    // when disabled. With right at 1 and left at 0.25, the car steers by 0.75.
    const float steering = right->input - left->input + steeringWheel->Steering() + joystick->input.x + tilt;
    Zolt_Inputs& inputs = Zolt_InputManager::Instance()->mobileInputs;
    inputs.throttleInput = throttle->input;
    inputs.brakeInput = brake->input;
    inputs.steerInput = std::clamp(steering, -1.0f, 1.0f);
    inputs.handbrakeInput = handbrake->input;
    inputs.nosInput = nos->input;
}

void TouchControls::ShowDrivingControls(bool shown) {
    for (const Ref<Zolt_UIController> pedal : {throttle, brake, handbrake, nos}) pedal->Owner().SetActive(shown);
    // The pedals show in every mode; only the steering widgets depend on it. In Gyro mode none of
    // those is up, as the device itself steers.
    const Mode mode = ModeInUse();
    for (const Ref<Zolt_UIController> side : {left, right}) side->Owner().SetActive(shown && mode == Mode::TouchScreen);
    steeringWheel->Owner().SetActive(shown && mode == Mode::SteeringWheel);
    joystick->Owner().SetActive(shown && mode == Mode::Joystick);
}

// Late, so that the selector has given its command before it is set to what the car has.
void TouchControls::OnLateFrame() {
    using enum Zolt_Gearbox::TransmissionType;
    const Ref<Zolt_CarController> car = Zolt_SceneManager::Instance()->activePlayerVehicle;
    const Ref<Zolt_Gearbox> gearbox = car ? car->Gearbox() : nullptr;
    // Without a gearbox, or with a plain Automatic one, both this and the selector are hidden.
    shiftButtons->SetActive(gearbox && gearbox->transmissionType == Manual);
    gearSelector->SetActive(gearbox && gearbox->transmissionType == Automatic_DNRP);
    // Show gives no command, so a gear chosen by other means moves the slider without being sent
    // to the car again.
    if (gearbox) gearSlider->Show(static_cast<int>(gearbox->automaticGearSelector));
}

void TouchControls::Describe(TypeBuilder<TouchControls>& type) {
    using Self = TouchControls;
    type.ExecutionOrder(kExecutionOrder)
        .Field("throttle", &Self::throttle)
        .Field("brake", &Self::brake)
        .Field("left", &Self::left)
        .Field("right", &Self::right)
        .Field("handbrake", &Self::handbrake)
        .Field("nos", &Self::nos)
        .Field("steeringWheel", &Self::steeringWheel)
        .Field("joystick", &Self::joystick)
        .Field("walkingStick", &Self::walkingStick)
        .Field("gearSelector", &Self::gearSelector)
        .Field("shiftButtons", &Self::shiftButtons)
        .Field("gearSlider", &Self::gearSlider)
        .Method("GearShiftUp", Zolt_InputManager::GearShiftUp)
        .Method("GearShiftDown", Zolt_InputManager::GearShiftDown);
}
