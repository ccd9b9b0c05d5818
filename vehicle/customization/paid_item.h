#pragma once

#include "economy/money.h"

struct Sprite;

/// Something for a car that is bought once. The purchase is stored under its identifier.
class Zolt_PaidItem : public IPurchasableItem {
public:
    std::string identifier;
    std::shared_ptr<Sprite> preview;
    float price = 0;

    float Price() const override { return price; }
    bool IsPurchased() const override;
    void SetIsPurchased(bool purchased) const;
    void OnPurchased() override { SetIsPurchased(true); }

    static void Describe(TypeBuilder<Zolt_PaidItem>& type);
};
