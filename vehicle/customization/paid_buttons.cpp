/*
 * Lets a menu tile preview, sell and fit a wheel or spoiler. The base class holds the whole flow
 * and asks its subclasses for the item, how to fit it, and whether the car wears it. A click fits
 * an owned item with saving; any other is fitted without saving, and the shared buy button is
 * wired to Purchase. A successful purchase runs the click again.
 */
#include "vehicle/customization/paid_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/wheel_manager.h"

namespace {

constexpr const char* kPriceVariable = "money";

// Points into the manager's own list, so the pointer is good only until that list is resized.
// Callers look the item up afresh instead of keeping it.
template <class Item>
Zolt_PaidItem* EntryOf(std::vector<Item>& list, int index) {
    return ListedOrNone(index, list) == kNoItem ? nullptr : &list[index];
}

}  // namespace

void Zolt_UI_PaidItem::OnEnable() {
    ShowPrice();
    const Ref<Zolt_Customizer> customizer = Zolt_Customizer::OfPlayerVehicle();
    if (chosenMark) chosenMark->SetActive(customizer && IsFitted(*customizer));
}

// Reaches only the tiles under the same parent, so a click among the wheels leaves the marks in
// the spoilers' separate list alone.
void Zolt_UI_PaidItem::MarkAsChosen() const {
    for (const Ref<SceneObject> tile : Owner().Parent()->Children()) {
        const Ref<Zolt_UI_PaidItem> other = tile->Get<Zolt_UI_PaidItem>();
        if (other && other->chosenMark) other->chosenMark->SetActive(other == this);
    }
}

void Zolt_UI_PaidItem::OnClick() {
    const Ref<Zolt_Customizer> customizer = Zolt_Customizer::OfPlayerVehicle();
    const Zolt_PaidItem* item = customizer ? ItemOf(*customizer) : nullptr;
    if (!item) return;
    const bool owned = item->IsPurchased();
    Fit(*customizer, owned);
    ShowPrice();
    MarkAsChosen();
    if (refusal) refusal->SetActive(false);
    buyButton->Owner().SetActive(!owned);
    // The tiles share this button, so the last tile's handler has to go first: otherwise one press
    // would buy that item too.
    buyButton->onClick.Clear();
    if (owned) return;

    // Captures the customizer that the preview was fitted through, and not the item, which
    // Purchase looks up again.
    buyButton->onClick.Add(this, [this, customizer] { Purchase(customizer); });
    if (buyButtonText && buyButtonText->Reference().HasVariable(kPriceVariable)) {
        buyButtonText->SetVariable(kPriceVariable, MoneyText(item->Price()));
    }
}

void Zolt_UI_PaidItem::Purchase(Ref<Zolt_Customizer> customizer) {
    Zolt_PaidItem* item = customizer ? ItemOf(*customizer) : nullptr;
    if (!item) return;
    // OnClick now finds the item owned, so it saves the fit, hides the button and changes the
    // price tag to the owned text.
    if (Money::TryPurchase(*item)) return OnClick();
    if (refusal) refusal->SetActive(true);
}

void Zolt_UI_PaidItem::ShowPrice() const {
    const Ref<Zolt_Customizer> customizer = Zolt_Customizer::OfPlayerVehicle();
    const Zolt_PaidItem* item = customizer ? ItemOf(*customizer) : nullptr;
    if (!item || !priceTag) return;
    priceTag->text = item->IsPurchased() ? LocalizedString("garage.owned").Resolve() : MoneyText(item->Price());
}

void Zolt_UI_PaidItem::Describe(TypeBuilder<Zolt_UI_PaidItem>& type) {
    using Self = Zolt_UI_PaidItem;
    type.Field("buyButtonText", &Self::buyButtonText)
        .Field("buyButton", &Self::buyButton)
        .Field("refusal", &Self::refusal)
        .Field("priceTag", &Self::priceTag)
        .Field("chosenMark", &Self::chosenMark)
        .Method("OnClick", &Self::OnClick);
}

Zolt_PaidItem* Zolt_UI_Wheel::ItemOf(Zolt_Customizer& customizer) const {
    return customizer.WheelManager() ? EntryOf(customizer.WheelManager()->wheelCollection, wheelIndex) : nullptr;
}

// Needs no check for a manager: OnClick gets here only after ItemOf has returned an item, which
// takes one.
void Zolt_UI_Wheel::Fit(Zolt_Customizer& customizer, bool owned) const {
    if (owned) return customizer.WheelManager()->UpdateWheel(wheelIndex);
    customizer.WheelManager()->UpdateWheelWithoutSave(wheelIndex);
}

bool Zolt_UI_Wheel::IsFitted(Zolt_Customizer& customizer) const {
    return customizer.WheelManager() && customizer.WheelManager()->wheelIndex == wheelIndex;
}

void Zolt_UI_Wheel::Describe(TypeBuilder<Zolt_UI_Wheel>& type) {
    type.Base<Zolt_UI_PaidItem>().Field("wheelIndex", &Zolt_UI_Wheel::wheelIndex);
}

Zolt_PaidItem* Zolt_UI_Spoiler::ItemOf(Zolt_Customizer& customizer) const {
    return customizer.SpoilerManager() ? EntryOf(customizer.SpoilerManager()->spoilers, index) : nullptr;
}

// Relies on ItemOf having found a spoiler, as the wheel's version relies on a wheel.
void Zolt_UI_Spoiler::Fit(Zolt_Customizer& customizer, bool owned) const {
    if (owned) return customizer.SpoilerManager()->Upgrade(index);
    customizer.SpoilerManager()->UpgradeWithoutSave(index);
}

bool Zolt_UI_Spoiler::IsFitted(Zolt_Customizer& customizer) const {
    return customizer.SpoilerManager() && customizer.SpoilerManager()->spoilerIndex == index;
}

void Zolt_UI_Spoiler::Describe(TypeBuilder<Zolt_UI_Spoiler>& type) {
    type.Base<Zolt_UI_PaidItem>().Field("index", &Zolt_UI_Spoiler::index);
}
