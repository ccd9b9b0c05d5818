/*
 * Keeps the wallet in memory and copies it to and from the store under one key.
 */
#include "economy/money.h"

#include "economy/game_settings.h"
#include "engine/core/number_format.h"
#include "engine/storage/store.h"

namespace {
constexpr std::string_view kKey = "money_amount";
}

void Money::Describe(TypeBuilder<Money>& type) { type.Static("Amount", &Money::Amount, &Money::Set); }

void Money::Set(float amount) {
    *amount_ = amount;
    OnChange->Raise();
}

void Money::Load() {
    // The new game's amount is only the fallback for an empty store. `OnChange` is raised before
    // `OnLoad`.
    Set(Store::GetFloat(kKey, static_cast<float>(Project::GameSettings::GetInstance()->InitialMoney())));
    OnLoad->Raise();
}

void Money::Save() {
    Store::SetFloat(kKey, Amount());
    OnSave->Raise();
}

bool Money::TryPurchase(IPurchasableItem& item) {
    if (Amount() < item.Price()) return false;
    // Saving comes last, so wallet changes made inside `OnPurchased` are stored too.
    Add(-item.Price());
    item.OnPurchased();
    Save();
    return true;
}

std::string MoneyText(double amount) { return NumberFormat::N0(amount) + '$'; }
