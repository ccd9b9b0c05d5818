/*
 * Builds the clock, the buttons and dialogs for travel between city and highway, and the two fuel
 * dialogs. Each dialog gets a panel component on its root, whose fields are filled with the
 * widgets made here; the behaviour lies in those components. The two travel dialogs differ in
 * panel type, texts and target scene, so one template builds both.
 */
#include "content/hud/travel_hud.h"

#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "game/flow/scene_transitions.h"
#include "game/fuel/fuel_dialogs.h"
#include "game/weather/clock_panel.h"
#include "monetization/ad_policy.h"

using namespace UiKit;

namespace {

/// With its name on it: no icon says "highway" by itself.
Button& AddDestinationButton(SceneObject& row, const LocalizedString& destination, std::string_view icon) {
    // The string table key doubles as the name of the object.
    SceneObject& capsule = Row(row, destination.key);
    capsule.Get<ListLayout>()->padding = Insets::Symmetric(Theme::kSpaceLarge, 0);
    RectOf(capsule).sizeDelta.y = Theme::kRoundButtonSize;
    Icon(capsule, icon);
    Label(capsule, destination, Theme::kStrong);
    // Moves the button to the front of its row, so of several destinations the one added last
    // comes first.
    capsule.SetSiblingIndex(0);
    return AddButton(capsule, Look::Glass, Theme::kRoundButtonSize / 2);
}

// Works for a panel with the fields cancelButton and loadButton. It returns the panel so that the
// caller can set the scene, whose field has a different name in each type.
template <class Panel>
Panel& AddLoadDialog(const Dialog& dialog, const LocalizedString& hint) {
    Panel& panel = dialog.root.Add<Panel>();
    Paragraph(dialog.body, hint);
    panel.cancelButton = TextButton(dialog.buttons, "common.cancel");
    panel.loadButton = TextButton(dialog.buttons, "highway.go", Look::Primary);
    // The word template is needed because the type of loadButton depends on Panel.
    panel.loadButton->Owner().template Add<Project::InterstitialAdButton>();
    return panel;
}

void AddRefuelDialog(SceneObject& parent) {
    const Dialog dialog = AddDialog(parent, "Refuel Dialog", "fuel.title", "local_gas_station");
    auto& panel = dialog.root.Add<RefuelDialogPanel>();
    SceneObject& pump = Well(dialog.body, "Pump");
    panel.tankGauge = ProgressBar(CaptionRow(pump, "fuel.tank"), "Gauge", Theme::kInfo);
    panel.literPriceText = ValueRow(pump, "fuel.litre_price");
    panel.refuelLiterText = ValueRow(pump, "fuel.litres");
    panel.totalPriceText = ValueRow(pump, "fuel.total", Theme::kPrice);
    Paragraph(dialog.body, "fuel.hint", Theme::kCaption);
    // Filling and paying are separate steps with a button each, and the panel gets both.
    panel.refuelButton = TextButton(dialog.buttons, "fuel.fill", Look::Primary, "touch_app");
    panel.payButton = TextButton(dialog.buttons, "fuel.pay");
}

void AddOutOfFuelDialog(SceneObject& parent) {
    const Dialog dialog = AddDialog(parent, "Out Of Fuel Dialog", "fuel.empty_title", "warning");
    Paragraph(dialog.body, "fuel.empty_hint");
    // The right side of an assignment runs first, so the button exists before the panel is added.
    dialog.root.Add<OutOfFuelDialogPanel>().teleportButton =
        TextButton(dialog.buttons, "fuel.tow", Look::Primary, "local_shipping");
}

}  // namespace

void AddClock(const HudLayout& hud) {
    constexpr float kDigitsWidth = 70;  // Fixed, or the wallet beside it would shift with every minute.
    SceneObject& pill = Pill(hud.status, "Clock");
    Icon(pill, "schedule", Theme::kIconSize, Theme::kAccent);
    Text& time = Readout(pill, "Time", Theme::kTitle);
    RectOf(time).sizeDelta.x = kDigitsWidth;
    pill.Add<ClockPanel>().timeText = time;
}

void AddSceneTransitions(const HudLayout& hud) {
    // This component sits on the menu and holds its button, whereas the city's sits on the button
    // itself. Hiding the highway button therefore leaves its component's object active.
    hud.menu.Add<HighwayTransitionButton>().button = AddDestinationButton(hud.menu, "highway.title", "directions_car");
    AddDestinationButton(hud.menu, "highway.city", "location_city").Owner().Add<CityTransitionButton>();

    const Dialog toHighway = AddDialog(hud.dialog, "Highway Dialog", "highway.leave_title", "directions_car");
    // The scene is given by name, so renaming it means a change here as well.
    AddLoadDialog<HighwayLoadDialogPanel>(toHighway, "highway.leave_hint").highwayScene = "highway";
    const Dialog toCity = AddDialog(hud.dialog, "City Dialog", "highway.return_title", "location_city");
    AddLoadDialog<CityLoadDialogPanel>(toCity, "highway.return_hint").cityScene = "city";
}

void AddFuelDialogs(const HudLayout& hud) {
    AddRefuelDialog(hud.dialog);
    AddOutOfFuelDialog(hud.dialog);
}
