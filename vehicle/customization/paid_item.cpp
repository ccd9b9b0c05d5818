/*
 * Keeps ownership as one stored flag per identifier, shared by items that repeat it.
 */
#include "vehicle/customization/paid_item.h"

#include "vehicle/core/keystash_x.h"

bool Zolt_PaidItem::IsPurchased() const { return Zolt_KeystashX::GetBool(identifier); }

void Zolt_PaidItem::SetIsPurchased(bool purchased) const { Zolt_KeystashX::SetBool(identifier, purchased); }
