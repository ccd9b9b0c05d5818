/*
 * Fills and shows the two panels of a purchase. A caller offers an item through the dialog; a
 * click then goes through Buy, which pays, hides the dialog on success and tells the caller. The
 * cutscene panel shows a caption, and switches parts of the HUD off and on again.
 */
#include "game/property/purchase_panels.h"

void PurchaseDialogPanel::Describe(TypeBuilder<PurchaseDialogPanel>& type) {
    type.Base<UIPanel>()
        .Field("descriptionText", &PurchaseDialogPanel::descriptionText)
        .Field("priceText", &PurchaseDialogPanel::priceText)
        .Field("button", &PurchaseDialogPanel::button)
        .Field("notEnoughMoney", &PurchaseDialogPanel::notEnoughMoney);
}

void PurchaseDialogPanel::Show(LocalizedString description, PurchasableItem& item, std::function<void(bool)> onResult) {
    descriptionText->SetReference(std::move(description));
    priceText->text = MoneyText(item.Price());
    notEnoughMoney->SetActive(false);
    // The one dialog serves offer after offer; without this, a click would also run the handler of
    // the earlier item.
    button->onClick.Clear();
    button->onClick.Add(&item, [this, &item, onResult = std::move(onResult)] { Buy(item, onResult); });
    Show();
}

void PurchaseDialogPanel::Buy(PurchasableItem& item, const std::function<void(bool)>& onResult) {
    // A click for an item that is already owned neither pays nor reports.
    if (item.IsPurchased()) return;
    const bool bought = Money::TryPurchase(item);
    notEnoughMoney->SetActive(!bought);
    if (bought) Hide();
    if (onResult) onResult(bought);
}

void PurchaseCutscenePanel::Describe(TypeBuilder<PurchaseCutscenePanel>& type) {
    type.Base<UIPanel>()
        .Field("descriptionText", &PurchaseCutscenePanel::descriptionText)
        .Field("hides", &PurchaseCutscenePanel::hides);
}

void PurchaseCutscenePanel::Show(LocalizedString caption) {
    descriptionText->SetReference(std::move(caption));
    Show();
}

void PurchaseCutscenePanel::ShowHud(bool shown) {
    for (const Ref<SceneObject> part : hides) {
        if (part) part->SetActive(shown);
    }
}
