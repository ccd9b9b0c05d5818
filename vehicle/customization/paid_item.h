#pragma once

#include "economy/money.h"
#include "engine/ui/sprite.h"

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

protected:
    /// For an entry of a manager's list, which also has a model.
    template <class Entry>
    static void DescribeEntry(TypeBuilder<Entry>& type) {
        type.Field("identifier", &Entry::identifier)
            .Field("model", &Entry::model)
            .Field("preview", &Entry::preview)
            .Field("Price", &Entry::price)
            .Property("IsPurchased", &Entry::IsPurchased, &Entry::SetIsPurchased);
    }
};
