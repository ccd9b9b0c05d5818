#pragma once

#include "content/city/city_plan.h"
#include "engine/ui/localization.h"

class PurchasableItem;
class PurchaseArea;

// Their prices, keys and incomes are in assets/property.json, in the order of the city's plan.
void AddBanks(SceneObject& scene);
void AddHouses(SceneObject& scene);
void AddYachts(SceneObject& scene);

/// The marked spot at which `item` is bought, and the camera of its cutscene.
PurchaseArea& AddPurchaseArea(SceneObject& parent, PurchasableItem& item, const City::Offer& offer,
                              LocalizedString description, LocalizedString cutsceneCaption);
