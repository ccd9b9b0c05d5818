/*
 * Builds the touch controls in the two lower corners and stores them in one TouchControls on the
 * canvas. The alternatives for steering share the left corner, and the two ways of changing gear
 * share one place on the right. Which of them to show is not decided here, so all are built. The
 * component has to exist before the helpers run, because they fill its fields or bind clicks to
 * it.
 */
#include "content/hud/touch_hud.h"

#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "vehicle/touch/touch_controls.h"

using namespace UiKit;

namespace {

constexpr float kLargeButton = 116;
constexpr float kSmallButton = 72;
constexpr float kDialSize = 190;

// Gives the button no click handler: callers get the Zolt_UIController on it instead. The steering
// arrows are made this way too.
Zolt_UIController& AddPedal(SceneObject& corner, std::string name, std::string_view icon, Vec2 anchor, Vec2 offset,
                            float size) {
    Button& button = IconButton(corner, std::move(name), icon, Look::Glass, size);
    RectOf(button).Place(anchor, offset);
    return button.Owner().Add<Zolt_UIController>();
}

SceneObject& AddDial(SceneObject& corner, std::string name) {
    SceneObject& dial = Box(corner, std::move(name), Vec2(kDialSize));
    AddGlass(dial, kDialSize / 2);
    // The wheel and both sticks get this same place, so they overlap when more than one is active.
    RectOf(dial).Place(Anchor::kBottomLeft, Vec2(Theme::kSpaceLarge));
    return dial;
}

TouchStick& AddStick(SceneObject& corner, std::string name) {
    auto& stick = AddDial(corner, std::move(name)).Add<TouchStick>();
    // Half of the size as the last argument makes the knob round: 36 for 72.
    stick.knob = RectOf(Block(stick.Owner(), "Knob", Vec2(kSmallButton), Theme::kTextMuted, kSmallButton / 2));
    return stick;
}

TouchWheel& AddWheel(SceneObject& corner) {
    auto& wheel = AddDial(corner, "Steering Wheel").Add<TouchWheel>();
    // All the moving parts hang from the rim, so turning it carries them along while the glass
    // stays with the dial.
    SceneObject& rim = Box(wheel.Owner(), "Rim", Vec2(kDialSize - Theme::kSpace));
    ProgressRing(rim, "Grip", kDialSize - Theme::kSpace, 18, Theme::kTextMuted).fillAmount = 1;
    Block(rim, "Spokes", {160, 18}, Theme::kTextMuted);
    // Raised by 9, half of the 18 given to the grip.
    RectOf(Block(rim, "Lower Spoke", {18, 80}, Theme::kTextMuted)).Place(Anchor::kBottom, {0, 9});
    Block(rim, "Hub", Vec2(52), Theme::kTextMuted, 26);
    RectOf(Block(rim, "Mark", {10, 18}, Theme::kAccent)).Place(Anchor::kTop);
    wheel.rim = rim;
    return wheel;
}

void AddGearSelector(SceneObject& corner, TouchControls& controls) {
    constexpr float kLength = 176;
    SceneObject& selector = Box(corner, "Gear Selector", {88, kLength + 2 * Theme::kSpace});
    AddGlass(selector, Theme::kCardRadius);
    RectOf(selector).Place(Anchor::kBottomRight, {-280, 0});
    // Four whole stops from 0 to 3, one for each letter below.
    Slider& slider = AddSlider(selector, "Gear Slider", 0, 3, SliderDirection::BottomToTop, kLength);
    slider.wholeNumbers = true;
    RectOf(slider).Place(Anchor::kRight);
    for (int position = 0; position < 4; ++position) {
        // Centres the letters on the selector, 49 apart: positions 0 to 3 give -73.5, -24.5, 24.5
        // and 73.5. D is thus at the bottom with value 0 and P at the top with value 3. They span
        // 147 of the slider's 176, so the length and the step should change together.
        const float height = (static_cast<float>(position) - 1.5f) * 49;
        RectOf(Readout(selector, "Letter", Theme::kStrong, {"DNRP"[position]})).Place(Anchor::kLeft, {18, height});
    }
    controls.gearSlider = slider.Owner().Add<Zolt_UI_DashboardSlider>();
    controls.gearSlider->slider = slider;
    controls.gearSelector = selector;
}

void AddShiftButtons(SceneObject& corner, TouchControls& controls) {
    SceneObject& column = Column(corner, "Shift Buttons");
    // The same corner and offset as the gear selector, which these buttons stand in for.
    RectOf(column).Place(Anchor::kBottomRight, {-280, 0});
    IconButton(column, "Shift Up", "add", Look::Glass, kSmallButton).onClick.Bind(controls, "GearShiftUp");
    IconButton(column, "Shift Down", "remove", Look::Glass, kSmallButton).onClick.Bind(controls, "GearShiftDown");
    controls.shiftButtons = column;
}

}  // namespace

void AddTouchControls(const HudLayout& hud) {
    using Anchor::kBottomLeft, Anchor::kBottomRight;
    auto& controls = hud.canvas.Add<TouchControls>();
    controls.left = AddPedal(hud.leftControls, "Left", "chevron_left", kBottomLeft, {0, 0}, kLargeButton);
    // 136 is the width of a large button, 116, and a gap of 20. The brake mirrors it.
    controls.right = AddPedal(hud.leftControls, "Right", "chevron_right", kBottomLeft, {136, 0}, kLargeButton);
    controls.steeringWheel = AddWheel(hud.leftControls);
    controls.joystick = AddStick(hud.leftControls, "Joystick");
    controls.walkingStick = AddStick(hud.leftControls, "Walking Stick");

    controls.throttle =
        AddPedal(hud.rightControls, "Throttle", "keyboard_arrow_up", kBottomRight, {0, 0}, kLargeButton);
    controls.brake = AddPedal(hud.rightControls, "Brake", "keyboard_arrow_down", kBottomRight, {-136, 0}, kLargeButton);
    // The small buttons are centred over the large ones: (116 - 72) / 2 is 22, and 136 + 22 gives
    // the handbrake's 158. Their height of 132 leaves 16 above a large button.
    controls.nos = AddPedal(hud.rightControls, "Nitro", "bolt", kBottomRight, {-22, 132}, kSmallButton);
    controls.handbrake =
        AddPedal(hud.rightControls, "Handbrake", "local_parking", kBottomRight, {-158, 132}, kSmallButton);
    AddGearSelector(hud.rightControls, controls);
    AddShiftButtons(hud.rightControls, controls);
}
