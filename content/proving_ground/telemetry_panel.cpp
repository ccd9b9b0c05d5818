/*
 * Lays out a card of small text lines and hands each line to Zolt_Telemetry, whose fields refer to
 * them. Two columns hold two wheels each and a third holds the car's figures.
 */
#include "content/proving_ground/telemetry_panel.h"

#include "content/ui/ui_kit.h"
#include "vehicle/demo/telemetry.h"

using namespace Theme;
using namespace UiKit;

namespace {

constexpr TextStyle kFigure{11, FontWeight::Medium};
constexpr float kLineHeight = 13.5f;
constexpr float kWheelColumnWidth = 100;
constexpr float kCarColumnWidth = 142;

/// Of a fixed size, so that the panel keeps still while the figures change.
void AddLines(SceneObject& column, float width, std::initializer_list<Ref<Text>*> labels) {
    SceneObject& group = Column(column, "Group", 0);
    for (Ref<Text>* label : labels) {
        Text& text = Readout(group, "Line", kFigure);
        text.alignment = Anchor::kLeft;
        text.tabularDigits = true;
        RectOf(text).Resize({width, kLineHeight});
        *label = text;
    }
}

void AddWheel(SceneObject& column, Zolt_Telemetry::WheelInfo& wheel) {
    AddLines(column, kWheelColumnWidth,
             {&wheel.wheelName, &wheel.RPM_Wheel, &wheel.Torque_Wheel, &wheel.Brake_Wheel, &wheel.Force_Wheel,
              &wheel.Angle_Wheel, &wheel.Sideways_Wheel, &wheel.Forward_Wheel, &wheel.GroundHit_Wheel});
    // Only valid after AddLines, which sets wheelName.
    wheel.wheelName->color = kAccent;
}

}  // namespace

void BuildTelemetryPanel(SceneObject& root) {
    RectOf(root).Resize(Canvas::kReferenceSize);
    root.Add<Canvas>().sortOrder = -1;
    auto& panel = root.Add<Zolt_Telemetry>();

    SceneObject& card = Row(root, "Telemetry Card", kSpaceSmall);
    card.Get<ListLayout>()->padding = Insets::All(kSpace);
    RectOf(card).Place(Anchor::kTopRight, {-80, -80});
    // The card is there to be read, so it lets the pointer through to what lies beneath.
    AddGlass(card, kControlRadius).blocksPointer = false;

    // The loop below indexes this list and fills its elements in place, so they must exist first.
    panel.wheelInfos.resize(4);
    for (const int side : {0, 1}) {
        // The gap between the two wheels is one line high. Each has 9 lines, so a column is as
        // tall as 19 lines, which is just what the car's column holds: 256.5.
        SceneObject& column = Column(card, "Wheels", kLineHeight);
        AddWheel(column, panel.wheelInfos[side]);
        // Wheels 0 and 2 share the first column, 1 and 3 the second.
        AddWheel(column, panel.wheelInfos[side + 2]);
    }
    AddLines(card, kCarColumnWidth,
             {&panel.physicalSpeed, &panel.wheelSpeed, &panel.engineRPM, &panel.gear, &panel.finalTorque, &panel.ABS,
              &panel.ESP, &panel.TCS, &panel.controllable, &panel.throttle_P, &panel.steer_P, &panel.brake_P,
              &panel.handbrake_P, &panel.clutch_P, &panel.throttle_V, &panel.steer_V, &panel.brake_V,
              &panel.handbrake_V, &panel.clutch_V});
    panel.physicalSpeed->color = kAccent;
}
