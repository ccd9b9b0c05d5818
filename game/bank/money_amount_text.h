/*
 * Rewrites a label from the wallet's amount whenever Money::OnChange is raised, listening while
 * the component is enabled.
 */
#pragma once

#include "economy/money.h"
#include "engine/ui/text.h"

/// Keeps a label showing the wallet.
class MoneyAmountText final : public Component {
public:
    Ref<Text> textMesh;

    static void Describe(TypeBuilder<MoneyAmountText>& type) { type.Field("textMesh", &MoneyAmountText::textMesh); }

private:
    void OnEnable() override {
        Money::OnChange->Add(this, &MoneyAmountText::UpdateText);
        // Changes made before it was listening went unseen, so the label is refreshed at once.
        UpdateText();
    }
    void OnDisable() override { Money::OnChange->Remove(this); }

    void UpdateText() { textMesh->text = MoneyText(Money::Amount()); }
};
