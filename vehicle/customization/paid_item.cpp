#include "vehicle/customization/paid_item.h"

#include "engine/ui/sprite.h"
#include "vehicle/core/keystash_x.h"

bool Zolt_PaidItem::IsPurchased() const { return Zolt_KeystashX::GetBool(identifier); }

void Zolt_PaidItem::SetIsPurchased(bool purchased) const { Zolt_KeystashX::SetBool(identifier, purchased); }

void Zolt_PaidItem::Describe(TypeBuilder<Zolt_PaidItem>& type) {
    using Self = Zolt_PaidItem;
    type.Field("identifier", &Self::identifier)
        .Field("preview", &Self::preview)
        .Field("Price", &Self::price)
        .Property("IsPurchased", &Self::IsPurchased, &Self::SetIsPurchased);
}
