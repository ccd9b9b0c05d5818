#pragma once

#include "economy/money.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

/// Something in the world that is bought once and for good.
class PurchasableItem : public Component, public IPurchasableItem {
public:
    /// The key of its purchase flag. Scene data must fix it, or the purchase is forgotten at the next start.
    std::string Identifier = Guid::New();
    int price = 0;
    /// Owned from the start, unless the save says otherwise.
    bool purchaseOnInit = false;

    float Price() const final { return static_cast<float>(price); }
    bool IsPurchased() const final;
    void OnPurchased() override { SetIsPurchased(true); }

    static void Describe(TypeBuilder<PurchasableItem>& type);

protected:
    void SetIsPurchased(bool purchased);
};
