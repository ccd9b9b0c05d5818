/*
 * Runs a bank whose balance is read from and written to the store on each access. OnFrame adds to
 * it at intervals and Collect moves it into the wallet; both then raise onChange, which keeps an
 * open withdrawal dialog up to date. The player's arrival opens that dialog for this bank, and
 * leaving hides it.
 */
#include "game/bank/bank.h"

#include <climits>

#include <fmt/format.h>

#include "economy/money.h"
#include "engine/storage/store.h"
#include "game/bank/withdraw_money_dialog_panel.h"

namespace {

// Adding in 64 bits cannot overflow, so the sum can be clamped afterwards: INT_MAX + 1 stays
// INT_MAX.
int SaturatingSum(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX)); }

}  // namespace

void Bank::Describe(TypeBuilder<Bank>& type) {
    type.Base<DetectionArea>()
        .Field("identifier", &Bank::identifier)
        .Field("initialMoneyAmount", &Bank::initialMoneyAmount)
        .Field("increaseAmount", &Bank::increaseAmount)
        .Field("increaseInterval", &Bank::increaseInterval)
        .Field("increasePopupNumber", &Bank::increasePopupNumber)
        .Field("collectPopupNumber", &Bank::collectPopupNumber)
        .State("nextIncreaseTime", &Bank::nextIncreaseTime_)
        .Property("MoneyAmount", &Bank::MoneyAmount, &Bank::SetMoneyAmount);
}

// The identifier is the key, so banks that share one share a balance.
int Bank::MoneyAmount() const { return Store::GetInt(identifier, initialMoneyAmount); }

void Bank::SetMoneyAmount(int amount) { Store::SetInt(identifier, amount); }

void Bank::OnCreate() {
    increasePopupNumber->Owner().SetActive(false);
    collectPopupNumber->Owner().SetActive(false);
}

void Bank::OnFrame() {
    // Starting from 0, the first accrual comes as soon as the clock is past zero, without waiting
    // an interval.
    if (Time::RealNow() <= nextIncreaseTime_) return;
    SetMoneyAmount(SaturatingSum(MoneyAmount(), increaseAmount));
    // Counts from now, so a long frame earns one increase and missed intervals are not made up.
    // With an interval of 1, an accrual at 10.3 allows the next after 11.3.
    nextIncreaseTime_ = Time::RealNow() + increaseInterval;
    PopUpAmount(*increasePopupNumber);
    onChange.Raise();
}

void Bank::Collect() {
    // Has to come before the balance is cleared, because PopUpAmount reads it from the store.
    PopUpAmount(*collectPopupNumber);
    Money::Add(static_cast<float>(MoneyAmount()));
    Money::Save();
    SetMoneyAmount(0);
    onChange.Raise();
}

void Bank::PopUpAmount(const FloatingNumber& popup) const { popup.Spawn(fmt::format("+{}$", MoneyAmount())); }

void Bank::OnDetectionEnter(Ref<PlayerCollider>) { WithdrawMoneyDialogPanel::Instance()->Show(*this); }

void Bank::OnDetectionExit(Ref<PlayerCollider>) { WithdrawMoneyDialogPanel::Instance()->Hide(); }
