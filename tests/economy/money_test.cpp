/*
 * Follows the wallet through a refused purchase, a paid one and a restart. Item notes how much was
 * in the wallet when it was told of its purchase, which shows the order inside TryPurchase.
 */
#include "economy/money.h"

#include "economy/register.h"
#include "engine/storage/store.h"
#include "tests/support/engine_test.h"

namespace {

struct Item final : IPurchasableItem {
    explicit Item(float price) : price(price) {}

    float Price() const override { return price; }
    bool IsPurchased() const override { return walletAtPurchase.has_value(); }
    void OnPurchased() override { walletAtPurchase = Money::Amount(); }

    float price;
    std::optional<float> walletAtPurchase;
};

using MoneyTest = EngineTest;

TEST_F(MoneyTest, OnlyPurchasesThatCanBePaidChangeTheWalletAndTheSave) {
    const TemporaryDirectory save;
    Registry registry;
    RegisterEconomy(registry);
    // Each start opens the same directory, so the second one reads what the first has saved. The
    // registry is passed as a copy because it is needed twice.
    const auto start = [&] { Restart(registry, [&] { Store::Open(save.Path()); }); };
    start();
    EXPECT_EQ(MoneyText(Money::Amount()), "5,000$");
    int changes = 0;
    Money::OnChange->Add([&] { ++changes; });

    Item tooDear(5000.5f);
    // All three must be false: no sale, no notice to the item and nothing written.
    EXPECT_FALSE(Money::TryPurchase(tooDear) || tooDear.IsPurchased() || Store::HasKey("money_amount"));
    EXPECT_EQ(changes, 0);

    Item justAffordable(5000);
    EXPECT_TRUE(Money::TryPurchase(justAffordable));
    // The money is already gone when the item hears of it: 5000 - 5000 = 0.
    EXPECT_EQ(justAffordable.walletAtPurchase, 0);
    EXPECT_EQ(changes, 1);

    Money::Add(12.5f);
    start();
    // The purchase saved 0, and the 12.5 added afterwards was lost.
    EXPECT_EQ(Money::Amount(), 0) << "adding does not save";
    // Quits while the directory still exists, since `save` goes away when this function returns.
    Quit();
}

}  // namespace
