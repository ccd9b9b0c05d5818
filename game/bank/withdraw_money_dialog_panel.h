/*
 * Declares the dialog through which the player empties a bank.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui_panel.h"
#include "game/bank/bank.h"

class WithdrawMoneyDialogPanel final : public UISingletonPanel<WithdrawMoneyDialogPanel> {
public:
    Ref<Text> totalText;
    Ref<Button> withdrawButton;

    using UIPanel::Show;
    /* This overload would hide the inherited Show() without arguments, hence the using
       declaration. */
    void Show(Bank& bank);

    static void Describe(TypeBuilder<WithdrawMoneyDialogPanel>& type);

private:
    void OnCreate() override;
    /* Lets go of the bank, so that a hidden panel no longer follows its changes. */
    void OnDisable() override { SetBank(nullptr); }

    void SetBank(Ref<Bank> bank);
    void UpdateText();
    void WithdrawMoney();

    /* The bank being shown; UpdateText needs it set. */
    Ref<Bank> bank_;
};
