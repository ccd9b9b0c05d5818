/*
 * Switches a house's gate areas and a yacht's rentEarn object to match ownership, at creation and
 * at the purchase.
 */
#include "game/property/player_property.h"

void PlayerHouse::Describe(TypeBuilder<PlayerHouse>& type) {
    type.Base<PurchasableItem>().State("gateAreas", &PlayerHouse::gateAreas_);
}

void PlayerHouse::OnCreate() {
    gateAreas_ = Owner().GetAllInChildren<GateArea>();
    UpdateStatus();
}

void PlayerHouse::OnPurchased() {
    // The flag must be stored before UpdateStatus reads it, or the gate areas would stay off until
    // the next start.
    PurchasableItem::OnPurchased();
    UpdateStatus();
}

void PlayerHouse::UpdateStatus() {
    for (const Ref<GateArea> area : gateAreas_) area->Owner().SetActive(IsPurchased());
}

void PlayerYacht::Describe(TypeBuilder<PlayerYacht>& type) {
    type.Base<PurchasableItem>().Field("rentEarn", &PlayerYacht::rentEarn);
}

void PlayerYacht::OnPurchased() {
    PurchasableItem::OnPurchased();
    rentEarn->SetActive(true);
}
