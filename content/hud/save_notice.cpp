/*
 * Asks the store on every frame how saving goes, turns the answer into a key of the string table
 * and redraws the pill when that key changes. Trouble with saving comes before the news of a
 * recovered save, which has its turn in the first seconds only. AddSaveNotice puts the component
 * on the messages area and not on the pill, so hiding the pill leaves the component's own object
 * active.
 */
#include "content/hud/save_notice.h"

#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "engine/core/time.h"
#include "engine/storage/store.h"

using namespace UiKit;

namespace {

/// A key of the string table, or none while the game is saved.
std::string TroubleText(Store::Trouble trouble) {
    switch (trouble) {
        case Store::Trouble::None: return {};
        case Store::Trouble::DiskFull: return "save.disk_full";
        case Store::Trouble::NotWritable: return "save.not_writable";
        case Store::Trouble::Other: break;
    }
    // Reached by Other, and by a value that the switch does not list.
    return "save.failing";
}

std::string RecoveryText(Store::Recovery recovery) {
    switch (recovery) {
        case Store::Recovery::None: break;
        case Store::Recovery::CopyReplacedDamaged: return "save.restored_damaged";
        case Store::Recovery::CopyReplacedMissing: return "save.restored_missing";
        case Store::Recovery::DamagedNewGame: return "save.new_game";
    }
    return {};
}

}  // namespace

void SaveNotice::OnStart() {
    // Read once here, and kept for OnFrame and for the choice of colour in Show.
    recoveryText_ = RecoveryText(Store::StartRecovery());
    // Goes past the comparison in OnFrame, so that the pill and the shown key agree from the
    // start.
    Show({});
}

void SaveNotice::OnFrame() {
    std::string text = TroubleText(Store::CurrentTrouble());
    // With the default of 15, the text turns empty again on the first frame at 15 seconds or
    // later, and the pill goes.
    if (text.empty() && Time::RealNow() < recoverySeconds) text = recoveryText_;
    if (text != shown) Show(std::move(text));
}

void SaveNotice::Show(std::string text) {
    shown = std::move(text);
    pill->SetActive(!shown.empty());
    // While hidden, the pill keeps its last icon and text, and the binding never gets an empty
    // key.
    if (shown.empty()) return;
    // Bad news in red, and news of a save brought back in the colour of information.
    const bool restored = shown == recoveryText_;
    // An empty recovery text cannot match here, since an empty key has already returned.
    icon->sprite = Sprite::FromIcon(restored ? "restore" : "sync_problem");
    icon->color = restored ? Theme::kInfo : Theme::kDanger;
    message->SetReference(shown);
}

void AddSaveNotice(const HudLayout& hud) {
    auto& notice = hud.messages.Add<SaveNotice>();
    SceneObject& pill = Pill(hud.messages, "Save Notice", Theme::kControlHeight);
    notice.pill = pill;
    notice.icon = Icon(pill, "sync_problem", Theme::kIconSize, Theme::kDanger);
    Text& text = Label(pill, {"save.failing"}, Theme::kStrong);
    notice.message = BindingOf(text);
    pill.SetActive(false);
}
