/*
 * Holds no purchase state in memory: each query reads the keystash and each purchase writes it, so
 * objects with the same Identifier agree at once.
 */
#include "game/property/purchasable_item.h"

#include "vehicle/core/keystash_x.h"

void PurchasableItem::Describe(TypeBuilder<PurchasableItem>& type) {
    type.Field("Identifier", &PurchasableItem::Identifier)
        .Field("price", &PurchasableItem::price)
        .Field("purchaseOnInit", &PurchasableItem::purchaseOnInit)
        .Property("Price", &PurchasableItem::Price)
        .Property("IsPurchased", &PurchasableItem::IsPurchased, &PurchasableItem::SetIsPurchased);
}

// purchaseOnInit is just the fallback for a missing flag, so a stored false wins over it.
bool PurchasableItem::IsPurchased() const { return Zolt_KeystashX::GetBool(Identifier, purchaseOnInit); }

void PurchasableItem::SetIsPurchased(bool purchased) { Zolt_KeystashX::SetBool(Identifier, purchased); }
