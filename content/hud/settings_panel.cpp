/*
 * Builds the modal settings dialog and the menu button that opens it, with the choices on one side
 * and a list of keys on the other. Each drop-down carries a setter component on its own object,
 * and a change of value calls a method of that component by name. The dialog therefore has nothing
 * to confirm, and opening and closing are plain calls of SetActive on its root.
 */
#include "content/hud/settings_panel.h"

#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "monetization/admob/admob_manager.h"
#include "vehicle/touch/settings_menu.h"
#include "vehicle/ui/labels.h"

using namespace UiKit;

namespace {

constexpr float kPanelWidth = 860;
constexpr float kDropdownWidth = 230;

// Builds each option's key from the key of the row: "settings.sound" with "on" gives
// "settings.sound.on". The options keep the order in which they are passed.
Dropdown& AddChoice(SceneObject& column, const std::string& key, std::initializer_list<const char*> options) {
    std::vector<LocalizedString> texts;
    for (const char* option : options) texts.emplace_back(key + "." + option);
    return AddDropdown(CaptionRow(column, key), "Choice", texts, kDropdownWidth);
}

// The extra arguments are taken by non-const reference, so they have to be named objects and not
// temporaries.
template <class Setter, class... Argument>
void Connect(Dropdown& dropdown, const char* method, Argument&... argument) {
    dropdown.onValueChanged.Bind(dropdown.Owner().Add<Setter>(), method, argument...);
}

void AddChoices(SceneObject& column) {
    Connect<Zolt_UI_SetGearbox>(AddChoice(column, "settings.gearbox", {"automatic", "dnrp", "manual"}), "GetGearbox");
    Connect<Zolt_UI_SetMobileController>(
        AddChoice(column, "settings.controls", {"buttons", "tilt", "wheel", "joystick"}), "SetMobileController");
    Connect<Zolt_UI_SetBehaviorType>(AddChoice(column, "settings.preset", {"normal", "drift"}), "SetBehaviorType");
    // Named first, because the drop-down is both the source of the event and the argument of the
    // call.
    Dropdown& quality = AddChoice(column, "settings.quality", {"low", "medium", "high", "ultra"});
    Connect<Zolt_UI_SetQuality>(quality, "SetQualityLevel", quality);
    Dropdown& sound = AddChoice(column, "settings.sound", {"on", "off"});
    Connect<Zolt_UI_SetAudio>(sound, "SetAudio", sound);
}

void AddKeyList(SceneObject& well) {
    // The first of each pair goes on the key cap as it stands, the second is a key of the string
    // table. The list is text only and binds no input, so a change of controls has to be repeated
    // here.
    constexpr std::pair<const char*, const char*> kKeys[] = {
        {"WASD", "keys.move"},       {"Shift", "keys.run"},    {"Enter", "keys.get_in"},
        {"Space", "keys.handbrake"}, {"F", "keys.nitro"},      {"Shift / Ctrl", "keys.shift"},
        {"C / B", "keys.camera"},    {"L / K", "keys.lights"}, {"Q / E / Z", "keys.indicators"},
        {"I", "keys.engine"},        {"R / P", "keys.record"}, {"T", "keys.trailer"},
        {"F11", "keys.fullscreen"}};
    for (const auto& [key, action] : kKeys) {
        // The action's key serves as the name of the row too.
        SceneObject& row = Row(well, action);
        Label(row, action, Theme::kCaption.In(Theme::kText));
        Spacer(row);
        KeyCap(row, key);
    }
}

}  // namespace

void AddSettingsPanel(const HudLayout& hud) {
    const Dialog dialog = AddModalDialog(hud.modal, "Settings Panel", "settings.title", "settings", kPanelWidth);
    IconButton(hud.menu, "Settings Button", "settings").onClick.Bind(dialog.root, "SetActive", true);
    AddCloseButton(dialog).onClick.Bind(dialog.root, "SetActive", false);
    // Choices take effect as they change, so the row of buttons below has no use.
    dialog.buttons.SetActive(false);

    SceneObject& halves = Row(dialog.body, "Halves", Theme::kSpaceLarge);
    halves.Get<ListLayout>()->alignment = Anchor::kTopLeft;
    SceneObject& choices = Column(halves, "Choices");
    SceneObject& keys = Well(halves, "Keys");
    // Equal values, so neither half takes more of the spare width than the other.
    RectOf(choices).grow = RectOf(keys).grow = 1;
    AddChoices(choices);
    SceneObject& privacy = TextButton(choices, "ads.consent_title", Look::Secondary, "security").Owner();
    // The component gets the very object that it sits on as its wrapper.
    privacy.Add<Quillfen::Monetization::AdMob::AdmobGDPRConsentFormButton>().buttonWrapper = privacy;
    Divider(choices);
    Readout(choices, "Credits", Theme::kCaption).Owner().Add<Zolt_UI_CreditsText>();
    AddKeyList(keys);
}
