/*
 * Builds the wallet, the dialogs for the bank, property and gallery cars, the caption of the
 * purchase cutscene and the consent form. The dialogs follow one pattern: a frame is made, a panel
 * component goes on its root, and the panel's fields receive the widgets that it is to fill or
 * watch. Only the consent form has its clicks bound here. The trading dialogs hang under the
 * dialog area, while the caption and the consent form hang under the modal one.
 */
#include "content/hud/trading_hud.h"

#include "content/sounds/sounds.h"
#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "game/bank/money_amount_text.h"
#include "game/bank/money_chime.h"
#include "game/bank/withdraw_money_dialog_panel.h"
#include "game/gallery/gallery_dialogs.h"
#include "game/property/purchase_panels.h"
#include "monetization/consent_form.h"

using namespace UiKit;

namespace {

// Returns the object and not the text, as the panels hold the notice as something to switch on and
// off.
SceneObject& ShortOfMoneyNotice(SceneObject& column) {
    return Paragraph(column, "common.not_enough_money", Theme::kStrong.In(Theme::kDanger)).Owner();
}

/// A button that needs a rewarded ad says so while none is ready.
void NoteWaitForAd(Button& button, SceneObject& column) {
    // The note lands in the column at the point of the call, so call this right after adding what
    // it should stand under.
    SceneObject& note = Paragraph(column, "gallery.ad_loading", Theme::kCaption).Owner();
    note.SetActive(false);
    button.Owner().Add<DisabledNote>().note = note;
}

/// For a dialog whose contents come in alternatives, each with buttons of its own.
Dialog AddPagedDialog(SceneObject& parent, std::string name, const LocalizedString& title, std::string_view icon) {
    const Dialog dialog = AddDialog(parent, std::move(name), title, icon);
    // The alternatives bring their own buttons in the body, so the common row would stay empty.
    dialog.buttons.SetActive(false);
    return dialog;
}

void AddBankDialog(SceneObject& parent) {
    const Dialog dialog = AddDialog(parent, "Bank Dialog", "bank.title", "account_balance");
    auto& panel = dialog.root.Add<WithdrawMoneyDialogPanel>();
    Paragraph(dialog.body, "bank.hint");
    panel.totalText = ValueRow(dialog.body, "bank.total", Theme::kPrice);
    // No click is bound here: the panel gets the button itself.
    panel.withdrawButton = TextButton(dialog.buttons, "bank.collect", Look::Money, "attach_money");
}

void AddPropertyDialog(SceneObject& parent) {
    const Dialog dialog = AddDialog(parent, "Purchase Dialog", "property.for_sale", "vpn_key");
    auto& panel = dialog.root.Add<PurchaseDialogPanel>();
    // Starts without a text. The panel gets the binding, through which it can set one for the
    // property at hand.
    panel.descriptionText = BindingOf(Paragraph(dialog.body, {}, Theme::kBody));
    panel.priceText = ValueRow(dialog.body, "property.price", Theme::kPrice);
    panel.notEnoughMoney = ShortOfMoneyNotice(dialog.body);
    panel.button = TextButton(dialog.buttons, "common.buy", Look::Primary);
}

/// Bars above and below, as in a film.
void AddCutsceneCaption(const HudLayout& hud) {
    constexpr float kBarHeight = 96;
    SceneObject& root = Cover(hud.modal, "Purchase Cutscene");
    auto& panel = root.Add<PurchaseCutscenePanel>();
    // What gives way to the cutscene. The modal area must stay out of this list, because the bars
    // themselves hang there.
    panel.hides = {hud.minimap, hud.actions, hud.drawer, hud.instruments, hud.messages, hud.keysHints};
    // Edge 1 is the top of the screen and 0 the bottom. The anchors stretch the bar from side to
    // side, which is why its own width is 0, and the pivot on the same edge makes its 96 of height
    // reach inwards.
    for (const float edge : {1.0f, 0.0f}) {
        UiImage& bar = Block(root, "Bar", {0, kBarHeight}, Theme::kPanel.WithAlpha(1));
        RectTransform& rect = RectOf(bar);
        rect.anchorMin = {0, edge};
        rect.anchorMax = {1, edge};
        rect.pivot = {0.5f, edge};
        // Only the lower bar carries the caption.
        if (edge == 0) panel.descriptionText = BindingOf(Label(bar.Owner(), {}, Theme::kPrice.In(Theme::kAccent)));
    }
    // Comes last, when the list of parts to hide and the caption are in place.
    panel.Hide();
}

void AddGalleryPurchaseDialog(SceneObject& parent) {
    const Dialog dialog = AddPagedDialog(parent, "Gallery Purchase Dialog", "gallery.for_sale", "local_offer");
    auto& panel = dialog.root.Add<GalleryCarPurchaseDialogPanel>();

    // One of two alternatives. Its buttons lie inside it, so they disappear with it.
    SceneObject& purchase = Column(dialog.body, "Purchase", Theme::kSpace);
    panel.purchasePanel = purchase;
    panel.carNameText = Readout(Well(purchase, "Car"), "Name", Theme::kTitle);
    Paragraph(purchase, "gallery.buy_hint");
    panel.notEnoughMoney = ShortOfMoneyNotice(purchase);
    SceneObject& buttons = Row(purchase, "Buttons");
    panel.bargainButton = TextButton(buttons, "gallery.bargain", Look::Secondary, "trending_down");
    panel.purchaseButton = TextButton(buttons, "common.buy", Look::Primary);
    NoteWaitForAd(*panel.bargainButton, purchase);

    // Kept outside the purchase column, so that it can show while the column is hidden.
    panel.slotNotFoundPanel = Paragraph(dialog.body, "gallery.lot_full", Theme::kBody).Owner();
}

void AddGallerySaleDialog(SceneObject& parent) {
    const Dialog dialog = AddPagedDialog(parent, "Gallery Sale Dialog", "gallery.your_car", "directions_car");
    auto& panel = dialog.root.Add<GalleryCarSaleDialogPanel>();
    // The alternative to the offer, and so a sibling of it and not a part.
    panel.defaultPanel = Paragraph(dialog.body, "gallery.no_offer", Theme::kBody).Owner();

    SceneObject& offer = Column(dialog.body, "Offer");
    panel.offerPanel = offer;
    SceneObject& figures = Well(offer, "Figures");
    panel.carNameText = Readout(figures, "Name", Theme::kTitle);
    panel.costPriceText = ValueRow(figures, "gallery.cost");
    panel.offerPriceText = ValueRow(figures, "gallery.offer", Theme::kPrice);
    panel.increaseOfferButton = TextButton(offer, "gallery.raise", Look::Secondary, "trending_up");
    // Called before the row of buttons is added, which puts the note right below the button to
    // raise the offer.
    NoteWaitForAd(*panel.increaseOfferButton, offer);
    SceneObject& buttons = Row(offer, "Buttons");
    panel.rejectButton = TextButton(buttons, "gallery.reject", Look::Danger);
    panel.saleButton = TextButton(buttons, "gallery.sell", Look::Money);
}

}  // namespace

void AddWallet(const HudLayout& hud) {
    SceneObject& pill = Pill(hud.status, "Wallet");
    Icon(pill, "account_balance_wallet", Theme::kIconSize, Theme::kMoney);
    pill.Add<MoneyAmountText>().textMesh = Readout(pill, "Amount", Theme::kTitle);

    auto& chime = pill.Add<AudioSource>();
    chime.SetClip(Sounds::Clip("PurchaseChime"));
    // The chime belongs to the interface, not to a place in the world.
    chime.spatialBlend = 0;
    chime.volume = 0.6f;
    pill.Add<MoneyChime>().source = chime;
}

void AddTradingDialogs(const HudLayout& hud) {
    AddBankDialog(hud.dialog);
    AddPropertyDialog(hud.dialog);
    AddGalleryPurchaseDialog(hud.dialog);
    AddGallerySaleDialog(hud.dialog);
    // Takes the whole layout, because it hides other parts of the HUD and hangs under the modal
    // area.
    AddCutsceneCaption(hud);
}

void AddConsentForm(const HudLayout& hud) {
    const Dialog dialog = AddModalDialog(hud.modal, "Consent Dialog", "ads.consent_title", "security");
    // Sits on the canvas and not on the dialog, so the form's own object stays active while the
    // dialog is closed.
    auto& form = hud.canvas.Add<ConsentForm>();
    form.dialog = dialog.root;
    // Relies on AddModalDialog having put this component on the root.
    dialog.root.Get<EscapeCloses>()->SetEnabled(false);  // It waits for an answer.
    Paragraph(dialog.body, "ads.consent_text", Theme::kBody);
    // Both buttons call the same method and differ in the bound answer alone. Neither closes the
    // dialog by itself, which is left to the form.
    TextButton(dialog.buttons, "ads.decline").onClick.Bind(form, "Answer", false);
    TextButton(dialog.buttons, "ads.accept", Look::Primary).onClick.Bind(form, "Answer", true);
}
