#pragma once

#include "game/gates/gate.h"
#include "game/property/purchasable_item.h"

/// The gates below a house open only for its owner.
class PlayerHouse final : public PurchasableItem {
public:
    void OnPurchased() override;

    static void Describe(TypeBuilder<PlayerHouse>& type);

private:
    void OnCreate() override;
    void UpdateStatus();

    std::vector<Ref<GateArea>> gateAreas_;
};

class PlayerYacht final : public PurchasableItem {
public:
    /// Active only while the yacht is owned.
    Ref<SceneObject> rentEarn;

    void OnPurchased() override;

    static void Describe(TypeBuilder<PlayerYacht>& type);

private:
    void OnCreate() override { rentEarn->SetActive(IsPurchased()); }
};
