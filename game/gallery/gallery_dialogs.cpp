/*
 * Connects the gallery's two dialogs and the offer label to a GalleryCar. The dialogs are shared
 * by all cars, so each Show fills in the texts and binds the buttons anew for the car it is given.
 * Plain buttons act at once, while the bargain and the raise run as the reward of an ad and then
 * call Show again, which brings up the new price and takes the used button away. Whether an ad is
 * ready is asked every frame, as it can change while a dialog is open.
 */
#include "game/gallery/gallery_dialogs.h"

#include <fmt/format.h>

#include "game/gallery/gallery_car.h"
#include "monetization/ad_policy.h"

using Project::RewardedAdManager;

namespace {

/// The action replaces that of any earlier opening, and goes when the car does.
void Rebind(Button& button, GalleryCar& car, std::function<void()> action) {
    // Without this, every opening would add one more action, and a single press would run them
    // all, for earlier cars too.
    button.onClick.Clear();
    button.onClick.Add(&car, std::move(action));
}

/// A rewarded action is offered once: its button goes when it has been used.
void RebindRewarded(Button& button, GalleryCar& car, bool used, const std::function<void()>& reward) {
    button.Owner().SetActive(!used);
    // Cleared before the early return, so that a used button keeps no old action.
    button.onClick.Clear();
    if (used) return;
    // The reward is captured by value, because the ad calls back long after this function has
    // returned.
    button.onClick.Add(&car, [reward] { RewardedAdManager::Show([reward](const std::string&, double) { reward(); }); });
}

}  // namespace

void GalleryCarPurchaseDialogPanel::Describe(TypeBuilder<GalleryCarPurchaseDialogPanel>& type) {
    using Self = GalleryCarPurchaseDialogPanel;
    type.Base<UIPanel>()
        .Field("carNameText", &Self::carNameText)
        .Field("purchaseButton", &Self::purchaseButton)
        .Field("bargainButton", &Self::bargainButton)
        .Field("purchasePanel", &Self::purchasePanel)
        .Field("slotNotFoundPanel", &Self::slotNotFoundPanel)
        .Field("notEnoughMoney", &Self::notEnoughMoney);
}

void GalleryCarPurchaseDialogPanel::Show(GalleryCar& car, const std::function<void(bool)>& onResult) {
    // Without an empty slot the buttons are left as they were, since the panel for buying is
    // switched off.
    const bool hasSlot = !GallerySlot::GetEmptySlots().empty();
    purchasePanel->SetActive(hasSlot);
    slotNotFoundPanel->SetActive(!hasSlot);
    // Takes away the message left by an earlier failed attempt.
    notEnoughMoney->SetActive(false);
    if (hasSlot) {
        carNameText->text = fmt::format("{} ({})", car.CarName, MoneyText(car.Price()));
        Rebind(*purchaseButton, car, [this, &car, onResult] { Buy(car, onResult); });
        RebindRewarded(*bargainButton, car, car.IsBargained(), [this, &car, onResult] {
            // Marks the car as bargained, so the Show that follows finds the button used and hides
            // it.
            car.Bargain();
            Show(car, onResult);
        });
    }
    // Opens the panel itself; the content is set beforehand.
    Show();
}

void GalleryCarPurchaseDialogPanel::Buy(GalleryCar& car, const std::function<void(bool)>& onResult) {
    // Stops a second press in the same frame from paying for the car again.
    if (car.IsPurchased()) return;
    // The last slot may have been filled since the dialog opened, and OnPurchased needs one to
    // park the car. Showing again switches to the panel that says so. Neither early return reports
    // to onResult.
    if (GallerySlot::GetEmptySlots().empty()) return Show(car, onResult);
    const bool bought = Money::TryPurchase(car);
    notEnoughMoney->SetActive(!bought);
    if (bought) Hide();
    if (onResult) onResult(bought);
}

void GalleryCarPurchaseDialogPanel::OnFrame() { bargainButton->interactable = RewardedAdManager::IsReady(); }

void GalleryCarSaleDialogPanel::Describe(TypeBuilder<GalleryCarSaleDialogPanel>& type) {
    using Self = GalleryCarSaleDialogPanel;
    type.Base<UIPanel>()
        .Field("carNameText", &Self::carNameText)
        .Field("costPriceText", &Self::costPriceText)
        .Field("offerPriceText", &Self::offerPriceText)
        .Field("saleButton", &Self::saleButton)
        .Field("increaseOfferButton", &Self::increaseOfferButton)
        .Field("rejectButton", &Self::rejectButton)
        .Field("defaultPanel", &Self::defaultPanel)
        .Field("offerPanel", &Self::offerPanel);
}

void GalleryCarSaleDialogPanel::Show(GalleryCar& car) {
    // One of the two panels shows at a time: the default one while the car waits for an offer, the
    // other while an offer stands.
    defaultPanel->SetActive(!car.HasOffer());
    offerPanel->SetActive(car.HasOffer());
    if (car.HasOffer()) PresentOffer(car);
    Show();
}

void GalleryCarSaleDialogPanel::PresentOffer(GalleryCar& car) {
    carNameText->text = car.CarName;
    costPriceText->text = MoneyText(car.CostPrice());
    offerPriceText->text = MoneyText(car.OfferPrice());
    Rebind(*rejectButton, car, [this, &car] { Answer(car, &GalleryCar::RejectOffer); });
    Rebind(*saleButton, car, [this, &car] { Answer(car, &GalleryCar::AcceptOffer); });
    RebindRewarded(*increaseOfferButton, car, car.IsOfferIncreased(), [this, &car] {
        // The offer still stands after the raise, so Show presents it again with the higher price
        // and without this button.
        car.IncreaseOffer();
        Show(car);
    });
}

/// An offer is answered once, however many fingers land in that frame.
void GalleryCarSaleDialogPanel::Answer(GalleryCar& car, void (GalleryCar::*answer)()) {
    // Cleared before the answer runs, because AcceptOffer adds the money at once and a second
    // press would add it again.
    for (const Ref<Button> button : {rejectButton, saleButton, increaseOfferButton}) button->onClick.Clear();
    (car.*answer)();
    // Touches only the panel, as the car may have been destroyed by the answer.
    Hide();
}

void GalleryCarSaleDialogPanel::OnFrame() { increaseOfferButton->interactable = RewardedAdManager::IsReady(); }

void UIGalleryCarOfferBox::Describe(TypeBuilder<UIGalleryCarOfferBox>& type) {
    type.Field("carNameText", &UIGalleryCarOfferBox::carNameText)
        .Field("offerPriceText", &UIGalleryCarOfferBox::offerPriceText);
}

void UIGalleryCarOfferBox::Initialize(const std::string& carName, float price) {
    // A price of 0 means that no offer stands, which hides the whole label.
    Owner().SetActive(price > 0);
    offerPriceText->text = MoneyText(price);
    carNameText->text = carName;
}
