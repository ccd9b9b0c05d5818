#pragma once

#include "engine/core/event.h"
#include "engine/ui/floating_number.h"
#include "foundation/detection_area.h"
#include "foundation/player_collider.h"

/// Accrues money while its scene runs, for the player to come and collect. The money lives only in the store.
class Bank final : public DetectionArea<PlayerCollider> {
public:
    std::string identifier = "bank_money_amount";
    int initialMoneyAmount = 250;
    int increaseAmount = 1;
    int increaseInterval = 1;  ///< Real seconds.
    Ref<FloatingNumber> increasePopupNumber;
    Ref<FloatingNumber> collectPopupNumber;

    /// Raised after every accrual and collection.
    Event<> onChange;

    int MoneyAmount() const;
    void SetMoneyAmount(int amount);
    /// Moves it all into the wallet.
    void Collect();

    static void Describe(TypeBuilder<Bank>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDetectionEnter(Ref<PlayerCollider>) override;
    void OnDetectionExit(Ref<PlayerCollider>) override;

    void PopUpAmount(const FloatingNumber& popup) const;

    double nextIncreaseTime_ = 0;
};
