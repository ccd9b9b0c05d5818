/*
 * Builds the drawer of cabin controls in the driving HUD: a button that toggles a card, and on the
 * card four tabbed pages of switches. AddCabinDrawer creates the card, then AddPage makes each
 * tab, enters its page in the drawer's list and returns an empty column, which one or more of the
 * other helpers fill. The parts that do the work sit on the tiles or on a host that stays active,
 * and are handed the widgets they steer. The first page is shown last, once all are listed.
 */
#include "content/hud/cabin_drawer.h"

#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "vehicle/cabin/cabin_buttons.h"
#include "vehicle/cabin/cabin_drawer.h"
#include "vehicle/cabin/control_panels.h"
#include "vehicle/ui/ui_manager.h"

using namespace Theme;
using namespace UiKit;

namespace {

constexpr float kInnerWidth = kDialogWidth - 2 * kSpace;
constexpr TextStyle kTileText{13, FontWeight::SemiBold};
constexpr int kSwitchColumns = 4;
// Has to match the number of AddPage calls below, since the tabs share out the card's width by it.
constexpr int kTabs = 4;
/// Four doors and the boot, or four windows and the pair of buttons for all of them.
constexpr int kDoorColumns = 5;
// Two buttons one above the other, and 24 for the gaps and the caption.
constexpr float kWindowControlHeight = 2 * kControlHeight + 24;

// Solves n cells plus n - 1 gaps = inner width for one cell. With a width of 300, gaps of 10 and 4
// columns, a cell is 310 / 4 - 10 = 67.5, and 4 * 67.5 + 30 is 300 again. It holds only for grids
// whose gaps are kSpaceSmall.
constexpr float CellWidth(int columns) {
    return (kInnerWidth + kSpaceSmall) / static_cast<float>(columns) - kSpaceSmall;
}

/// Lights up a button from behind its contents.
void AddGlow(SceneObject& object) {
    auto& glow = object.Add<UiImage>();
    glow.color = kAccent;
    glow.cornerRadius = kControlRadius;
    // The glow covers the button, and would otherwise take the clicks meant for it.
    glow.blocksPointer = false;
}

/// An icon over a caption, covering its button.
SceneObject& AddPicture(SceneObject& button, bool lit, const LocalizedString& caption, std::string_view icon) {
    SceneObject& picture = Cover(button, lit ? "On" : "Off");
    if (lit) AddGlow(picture);
    auto& list = picture.Add<ListLayout>();
    list.alignment = Anchor::kCenter;
    list.spacing = 2;
    const Color ink = lit ? kTextOnBright : kText;
    Icon(picture, icon, 28, ink);
    Label(picture, caption, kTileText.In(ink));
    // A tile starts out unlit; after that, the part that owns the pictures decides which is seen.
    picture.SetActive(!lit);
    return picture;
}

// A button with its two pictures, which lie on top of each other.
struct Tile {
    SceneObject& object;
    SceneObject& off;
    SceneObject& on;
};

Tile AddTile(SceneObject& grid, const LocalizedString& caption, std::string_view icon, std::string_view litIcon = {}) {
    SceneObject& object = AddButton(Box(grid, caption.key, kTileSize), Look::Secondary).Owner();
    // Braces evaluate from left to right, so the unlit picture is created first and the lit one
    // after it. Without a `litIcon` both show the same icon.
    return {object, AddPicture(object, false, caption, icon),
            AddPicture(object, true, caption, litIcon.empty() ? icon : litIcon)};
}

// Works for any part that has an `offMode` and an `onMode`. The part is returned so that the
// caller can set what it `works`.
template <class Switch>
Switch& AddSwitch(SceneObject& grid, const LocalizedString& caption, std::string_view icon) {
    const Tile tile = AddTile(grid, caption, icon);
    Switch& part = tile.object.Add<Switch>();
    part.offMode = tile.off;
    part.onMode = tile.on;
    return part;
}

// Does not use AddSwitch, because the unlit picture must stay out of the part's control: the part
// gets an empty object in its place, and the lit picture simply covers the plain one.
void AddDriftSwitch(SceneObject& grid) {
    const Tile tile = AddTile(grid, "cabin.drift", "gesture");
    auto& toggle = tile.object.Add<Zolt_DriftModeToggle>();
    toggle.normalMode = Cover(tile.object, "Normal");  // The plain picture stays, or a third preset would show none.
    toggle.driftMode = tile.on;
}

void AddSwitches(SceneObject& page) {
    using enum Zolt_LightButton::Switch;
    SceneObject& grid = Grid(page, "Switches", {CellWidth(kSwitchColumns), kTileSize.y}, kSwitchColumns);
    AddSwitch<Zolt_EngineToggle>(grid, "cabin.engine", "power_settings_new");
    AddDriftSwitch(grid);
    AddSwitch<Zolt_JumpModeButton>(grid, "cabin.jump", "height");
    AddSwitch<Zolt_SirenButton>(grid, "cabin.siren", "local_police");
    AddSwitch<Zolt_LightButton>(grid, "cabin.low_beam", "wb_twilight").works = LowBeam;
    AddSwitch<Zolt_LightButton>(grid, "cabin.high_beam", "flare").works = HighBeam;
    AddSwitch<Zolt_WiperButton>(grid, "cabin.wipers", "water_drop");
    AddSwitch<Zolt_MirrorButton>(grid, "cabin.mirrors", "flip");

    // A grid of three, so that left, hazard and right fill a row of their own, in wider tiles than
    // the switches above.
    SceneObject& signals = Grid(page, "Signals", {CellWidth(3), kTileSize.y}, 3);
    AddSwitch<Zolt_LightButton>(signals, "cabin.indicate_left", "west").works = IndicatorLeft;
    AddSwitch<Zolt_LightButton>(signals, "cabin.hazard", "warning_amber").works = Hazard;
    AddSwitch<Zolt_LightButton>(signals, "cabin.indicate_right", "east").works = IndicatorRight;
}

void AddAids(SceneObject& page) {
    using enum Zolt_AidButton::Aid;
    SceneObject& grid = Grid(page, "Aids", {CellWidth(kSwitchColumns), kTileSize.y}, kSwitchColumns);
    AddSwitch<Zolt_AidButton>(grid, "cabin.aid.abs", "stop_circle").works = ABS;
    AddSwitch<Zolt_AidButton>(grid, "cabin.aid.esp", "track_changes").works = ESP;
    AddSwitch<Zolt_AidButton>(grid, "cabin.aid.tcs", "terrain").works = TCS;
    AddSwitch<Zolt_AidButton>(grid, "cabin.aid.steering", "explore").works = SteeringHelper;
    AddSwitch<Zolt_AidButton>(grid, "cabin.aid.traction", "tire_repair").works = TractionHelper;
    AddSwitch<Zolt_AidButton>(grid, "cabin.aid.spin", "360").works = AngularDragHelper;
    AddSwitch<Zolt_AidButton>(grid, "cabin.aid.turn", "rotate_right").works = TurnHelper;
}

// Lays out a single tile and gives it to the panel together with the grid, which has room for five
// in a row.
void AddDoors(SceneObject& page, Zolt_DoorControlPanel& panel) {
    SceneObject& grid = Grid(page, "Doors", {CellWidth(kDoorColumns), kTileSize.y}, kDoorColumns);
    const Tile tile = AddTile(grid, "cabin.door.boot", "sensor_door", "meeting_room");
    panel.buttonContent = grid.Get<GridLayout>();
    panel.button = tile.object.Add<Zolt_DoorButton>();
    panel.button->openedStatePanel = tile.on;
    panel.button->closedStatePanel = tile.off;
    // The lit picture is inactive by now, so a search of active objects alone would miss its
    // caption.
    panel.button->captions = tile.object.GetAllInChildren<LocalizedText>(Include::Inactive);
}

// A column with a button for up and one for down; AddWindows makes one for all windows and one for
// a single window.
struct WindowControl {
    SceneObject& column;
    Button& up;
    Button& down;
};

WindowControl AddWindowControl(SceneObject& parent, const char* name, const char* upIcon, const char* downIcon) {
    SceneObject& column = Column(parent, name, kSpaceTiny);
    RectOf(column).Resize({CellWidth(kDoorColumns), kWindowControlHeight});
    const auto addButton = [&column](const char* buttonName, const char* icon) -> Button& {
        SceneObject& object = Box(column, buttonName, Vec2(kControlHeight));
        Icon(object, icon, 28);
        return AddButton(object, Look::Secondary);
    };
    // The order of the braces is the order on screen: Up is created before Down, and the caption
    // after both.
    const WindowControl control{column, addButton("Up", upIcon), addButton("Down", downIcon)};
    Label(column, "cabin.all_windows", kTileText).alignment = Anchor::kCenter;
    return control;
}

void AddWindows(SceneObject& page, Zolt_WindowControlPanel& panel) {
    Label(page, "cabin.windows", kCaption);
    SceneObject& row = Row(page, "Windows");
    const WindowControl all = AddWindowControl(row, "All", "keyboard_double_arrow_up", "keyboard_double_arrow_down");
    panel.allUpButton = all.up;
    panel.allDownButton = all.down;

    // One column fewer than the doors have, because the control for all windows takes up the first
    // fifth of the row.
    SceneObject& grid = Grid(row, "Each", {CellWidth(kDoorColumns), kWindowControlHeight}, kDoorColumns - 1);
    const WindowControl one = AddWindowControl(grid, "Window", "keyboard_arrow_up", "keyboard_arrow_down");
    panel.buttonContent = grid.Get<GridLayout>();
    panel.button = one.column.Add<Zolt_WindowButton>();
    panel.button->upButton = one.up;
    panel.button->downButton = one.down;
    // AddWindowControl writes the caption for all windows into both controls, so the single one's
    // button needs a hold on its own text.
    panel.button->caption = one.column.GetInChildren<LocalizedText>(Include::Inactive);
}

// The four buttons only go to the panel, which sits on the host and not on this page, so hiding
// the page does not switch it off.
void AddSeat(SceneObject& page, Zolt_DriverSeatControlPanel& panel) {
    SceneObject& grid = Grid(page, "Seat", {CellWidth(kSwitchColumns), kTileSize.y}, kSwitchColumns);
    panel.backwardButton = TileButton(grid, "cabin.seat.back", "west");
    panel.forwardButton = TileButton(grid, "cabin.seat.forward", "east");
    panel.downButton = TileButton(grid, "cabin.seat.down", "south");
    panel.upButton = TileButton(grid, "cabin.seat.up", "north");
    Label(page, "cabin.seat.hint", kCaption).alignment = Anchor::kCenter;
}

// Adds a tab and its page. The drawer's card must be set already, as the page's column hangs from
// it.
SceneObject& AddPage(Zolt_CabinDrawer& drawer, SceneObject& tabs, const LocalizedString& title) {
    SceneObject& tab = Box(tabs, title.key, {});
    RectOf(Label(tab, title, kStrong)).Place(Anchor::kCenter);
    SceneObject& mark = Block(tab, "Mark", {CellWidth(kTabs) - 2 * kSpace, 3}, kAccent, kFullyRound).Owner();
    RectOf(mark).Place(Anchor::kBottom);
    Button& button = AddButton(tab, Look::Secondary);
    // Replaces the colour that came with the button's look, so it has to follow AddButton.
    tab.Get<UiImage>()->color = kWell;
    // The size before the push is the new page's index: the first tab asks for page 0, the fourth
    // for page 3. Binding after the push would make each tab ask for the page after its own.
    button.onClick.Bind(drawer, "ShowPage", static_cast<int>(drawer.pages.size()));

    SceneObject& content = Column(*drawer.card, title.key);
    drawer.pages.push_back({button, mark, content});
    return content;
}

/// Shown by the driving screen, which leaves what is inside free to come and go.
SceneObject& WhileDriving(const HudLayout& hud, SceneObject& slot) {
    // The canvas must already carry its Zolt_UIManager. Listing the slot, and not its contents,
    // keeps the two apart: the card inside can be open or closed whatever the driving screen does.
    hud.canvas.Get<Zolt_UIManager>()->drivingOnly.emplace_back(slot);
    slot.SetActive(false);
    return slot;
}

}  // namespace

void AddCabinDrawer(const HudLayout& hud) {
    // The panels stay active, so that they keep up with the player's car while their widgets are hidden.
    SceneObject& host = Cover(hud.canvas, "Cabin Panels");
    auto& drawer = host.Add<Zolt_CabinDrawer>();
    SceneObject& slot = WhileDriving(hud, Box(hud.actions, "Drawer Button Slot", Vec2(kRoundButtonSize)));
    drawer.openButton = IconButton(slot, "Drawer Button", "airline_seat_recline_normal");
    drawer.openButton->onClick.Bind(drawer, "Toggle");

    SceneObject& drawerSlot = WhileDriving(hud, Column(hud.drawer, "Drawer Slot"));
    drawerSlot.SetSiblingIndex(0);  // Above the driver's toasts, which share its column.
    drawer.card = Card(drawerSlot, "Cabin Drawer", kDialogWidth);
    drawer.card->Get<ListLayout>()->padding = Insets::All(kSpace);
    // Closed at first. The card is seen only when it is active and its slot is too.
    drawer.card->SetActive(false);

    // Created before the pages, so that the tabs come first in the card's column.
    SceneObject& tabs = Grid(*drawer.card, "Tabs", {CellWidth(kTabs), kControlHeight}, kTabs);
    AddSwitches(AddPage(drawer, tabs, "cabin.page.controls"));
    SceneObject& doors = AddPage(drawer, tabs, "cabin.page.doors");
    // The panels for doors and windows fill the same page, one below the other.
    AddDoors(doors, host.Add<Zolt_DoorControlPanel>());
    AddWindows(doors, host.Add<Zolt_WindowControlPanel>());
    AddSeat(AddPage(drawer, tabs, "cabin.page.seat"), host.Add<Zolt_DriverSeatControlPanel>());
    AddAids(AddPage(drawer, tabs, "cabin.page.aids"));
    // Must come after the last AddPage, so that the drawer knows all four pages when it picks the
    // one to show.
    drawer.ShowPage(0);
}
