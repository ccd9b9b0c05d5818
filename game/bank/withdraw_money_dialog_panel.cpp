/*
 * Shows the balance of one bank at a time and collects it through a rewarded ad. Show(Bank&) binds
 * the bank first, since UpdateText reads from it, and the bank's onChange then drives further
 * updates.
 */
#include "game/bank/withdraw_money_dialog_panel.h"

#include "economy/money.h"
#include "monetization/ad_policy.h"

void WithdrawMoneyDialogPanel::Describe(TypeBuilder<WithdrawMoneyDialogPanel>& type) {
    type.Base<UIPanel>()
        .Field("totalText", &WithdrawMoneyDialogPanel::totalText)
        .Field("withdrawButton", &WithdrawMoneyDialogPanel::withdrawButton)
        .State("bank", &WithdrawMoneyDialogPanel::bank_);
}

void WithdrawMoneyDialogPanel::OnCreate() {
    withdrawButton->onClick.Add(this, &WithdrawMoneyDialogPanel::WithdrawMoney);
}

void WithdrawMoneyDialogPanel::Show(Bank& bank) {
    SetBank(bank);
    UpdateText();
    Show();
}

void WithdrawMoneyDialogPanel::SetBank(Ref<Bank> bank) {
    // Leaving the old bank first keeps it from updating the text, and keeps a bank that is shown
    // twice from being subscribed twice.
    if (bank_) bank_->onChange.Remove(this);
    bank_ = bank;
    if (bank_) bank_->onChange.Add(this, &WithdrawMoneyDialogPanel::UpdateText);
}

void WithdrawMoneyDialogPanel::UpdateText() { totalText->text = MoneyText(bank_->MoneyAmount()); }

void WithdrawMoneyDialogPanel::WithdrawMoney() {
    // The callback keeps its own reference, because closing the panel clears bank_. The check
    // covers a bank that is gone by then.
    Project::RewardedAdManager::Show([bank = bank_](const std::string&, double) {
        if (bank) bank->Collect();
    });
}
