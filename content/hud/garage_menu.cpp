/*
 * Builds the garage's customization menu: a bar of buttons along the bottom, a hidden panel above
 * it for each tab, and a buy button. AddBar runs first, because it makes the panels from kTabs and
 * stores them in the menu's fields, which the GaragePanels calls then dereference. The wheel and
 * spoiler panels hand back their paid items, and AddBuyButton ties both to one button. The canvas
 * must already carry a Zolt_UIManager, which takes the menu's root as its customization object.
 */
#include "content/hud/garage_menu.h"

#include "content/hud/garage_panels.h"
#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "vehicle/customization/look_buttons.h"
#include "vehicle/customization/menu.h"
#include "vehicle/customization/paid_buttons.h"
#include "vehicle/customization/preview_studio.h"
#include "vehicle/customization/showroom.h"
#include "vehicle/ui/ui_manager.h"

using namespace Theme;
using namespace UiKit;

namespace {

using Menu = Zolt_UI_Customizer;

constexpr Vec2 kTabSize{92, 62};
constexpr float kBarHeight = kTabSize.y + 2 * kSpaceSmall;
// Lifts a panel over the bar's bottom margin and height, with kSpaceSmall left between the two.
constexpr float kPanelBottom = kSpace + kBarHeight + kSpaceSmall;
constexpr Vec2 kBuyButtonOffset{-2 * kSpace, 250};

// One tab as data. The two member pointers name the menu fields that receive its panel and its
// button, so a new tab needs a pair of fields in the menu as well as a row in kTabs.
struct Tab {
    const char* caption;
    const char* icon;
    Ref<SceneObject> Menu::*panel;
    Ref<Button> Menu::*button;
};

constexpr std::array<Tab, 8> kTabs{{
    {"garage.paint", "format_paint", &Menu::paints, &Menu::paintsButton},
    {"garage.wheels", "motion_photos_on", &Menu::wheels, &Menu::wheelsButton},
    {"garage.suspension", "tune", &Menu::customization, &Menu::customizationButton},
    {"garage.upgrades", "build", &Menu::upgrades, &Menu::upgradesButton},
    {"garage.spoilers", "air", &Menu::spoilers, &Menu::spoilersButton},
    {"garage.sirens", "local_police", &Menu::sirens, &Menu::sirensButton},
    {"garage.decals", "local_fire_department", &Menu::decals, &Menu::decalsButton},
    {"garage.neon", "flare", &Menu::neons, &Menu::neonsButton},
}};

SceneObject& AddStrip(SceneObject& parent, std::string name, float bottom) {
    SceneObject& card = Card(parent, std::move(name));
    card.Get<ListLayout>()->padding = Insets::All(kSpaceSmall);
    RectOf(card).Place(Anchor::kBottom, {0, bottom});
    return card;
}

// Makes a tab's panel and button together. The button passes its own panel as the argument of
// OpenCustomizationPanel, and the mark joins openMarks, so the marks stand in the order of kTabs.
void AddTab(Menu& menu, SceneObject& bar, const Tab& tab) {
    SceneObject& panel = AddStrip(menu.Owner(), tab.caption, kPanelBottom);
    panel.SetActive(false);
    Button& button = TileButton(bar, tab.caption, tab.icon);
    RectOf(button).Resize(kTabSize);
    button.onClick.Bind(menu, "OpenCustomizationPanel", Ref(panel));
    menu.*tab.panel = panel;
    menu.*tab.button = button;
    menu.openMarks.emplace_back(GaragePanels::AddChosenMark(button.Owner()));
}

Button& AddBarButton(SceneObject& bar, const char* caption, const char* icon, Look look) {
    Button& button = TextButton(bar, caption, look, icon);
    RectOf(button).sizeDelta.y = kTabSize.y;
    return button;
}

void AddBar(Menu& menu) {
    SceneObject& bar = Row(AddStrip(menu.Owner(), "Bar", kSpace), "Buttons");
    Button& reset = AddBarButton(bar, "garage.reset", "settings_backup_restore", Look::Danger);
    reset.onClick.Bind(reset.Owner().Add<Zolt_UI_DeleteCustomization>(), "OnClick");
    reset.onClick.Bind(menu, "CloseCustomizationPanels");  // An open one would show what has just been deleted.

    // Fills the panel fields that AddGarageMenu reads as soon as AddBar returns.
    for (const Tab& tab : kTabs) AddTab(menu, bar, tab);

    Button& leave = AddBarButton(bar, "garage.leave", "check", Look::Primary);
    leave.onClick.Bind(menu, "CloseAll");
    leave.onClick.Bind(menu.Owner(), "SetActive", false);  // A station has no showroom to hide the menu.
    menu.closeButton = leave;
    menu.Owner().Add<EscapeCloses>().closeButton = leave;
}

// Both items get the same button, caption binding and refusal pill, so whatever one item writes
// there replaces what the other wrote.
void AddBuyButton(Menu& menu, std::initializer_list<Ref<Zolt_UI_PaidItem>> items) {
    Button& buy =
        TextButton(menu.Owner(), LocalizedString("garage.buy").With("money", ""), Look::Money, "shopping_cart");
    RectOf(buy).Place(Anchor::kBottomRight, kBuyButtonOffset).sizeDelta.y = kTabSize.y;
    menu.buyButton = buy.Owner();
    menu.buyButton->SetActive(false);

    // The pill is 36 high and is raised by 36 + kSpaceSmall from the button's top edge, so its
    // lower edge clears the button by kSpaceSmall.
    SceneObject& refusal = Pill(buy.Owner(), "Refusal", 36);
    RectOf(refusal).Place(Anchor::kTopRight, {0, 36 + kSpaceSmall}).ignoreLayout = true;
    Label(refusal, "common.not_enough_money", kStrong.In(kDanger));
    for (const Ref<Zolt_UI_PaidItem> item : items) {
        item->buyButton = buy;
        item->buyButtonText = BindingOf(buy);
        item->refusal = refusal;
    }
}

}  // namespace

void AddGarageMenu(const HudLayout& hud) {
    SceneObject& root = Cover(hud.modal, "Garage Menu");
    root.SetActive(false);
    hud.canvas.Get<Zolt_UIManager>()->customization = root;
    SceneObject& dragArea = Cover(root, "Drag Area");
    dragArea.Add<UiImage>().color = kClear;
    dragArea.Add<Zolt_UI_MobileDrag>();

    Menu& menu = root.Add<Menu>();
    menu.covered = {hud.minimap, hud.menu, hud.actions, hud.drawer, hud.leftControls, hud.rightControls};
    AddBar(menu);
    GaragePanels::AddPaints(*menu.paints);
    // The braced list is evaluated first, from left to right, so both panels are filled before the
    // buy button exists.
    AddBuyButton(menu, {GaragePanels::AddWheels(*menu.wheels, menu), GaragePanels::AddSpoilers(*menu.spoilers, menu)});
    GaragePanels::AddSuspension(*menu.customization);
    GaragePanels::AddUpgrades(*menu.upgrades);
    GaragePanels::AddSirens(*menu.sirens, root.Add<Zolt_PreviewStudio>());
    GaragePanels::AddDecals(*menu.decals);
    GaragePanels::AddNeons(*menu.neons);
}
