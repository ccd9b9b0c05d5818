/*
 * Follows two kinds of property, a house that is bought and banks that earn, through walking,
 * button presses and restarts. Trigger areas link the player's position to the dialogs and the
 * gate, and the save carries ownership and totals over to the next start. The scene builders place
 * these areas at the origin and at x = 10, and the tests walk between them.
 */
#include <climits>

#include "game/bank/withdraw_money_dialog_panel.h"
#include "game/gates/gate_animator.h"
#include "game/property/player_property.h"
#include "game/property/purchase_area.h"
#include "game/property/purchase_panels.h"
#include "tests/game/trading_fixture.h"

namespace {

class PropertyTest : public TradingTest {
protected:
    template <class Area>
    static Area& AddArea(SceneObject& parent, Vec3 position) {
        SceneObject& object = parent.AddChild("Area", position);
        object.Add<BoxCollider>().SetTrigger(true);
        return object.Add<Area>();
    }

    /// Turned a quarter, with its purchase area at the origin and its gate area at x = 10.
    static void BuildHouse(SceneObject& root) {
        auto& dialog = AddHiddenPanel<PurchaseDialogPanel>(root);
        dialog.descriptionText = dialog.Owner().Add<LocalizedText>();
        dialog.priceText = AddWidget<Text>(dialog.Owner());
        dialog.button = AddWidget<Button>(dialog.Owner());
        dialog.notEnoughMoney = dialog.Owner().AddChild("Short");
        auto& caption = AddHiddenPanel<PurchaseCutscenePanel>(root);
        caption.descriptionText = caption.Owner().Add<LocalizedText>();

        // The quarter turn makes the house's z axis point along world x. Local (0, 0, 10) becomes
        // x = 10, and a leaf that moved along world axes would end up in the wrong place.
        PlayerHouse& house = root.AddChild("House", {}, FromEuler(0, 90, 0)).Add<PlayerHouse>();
        house.Identifier = "house";
        house.price = 2000;
        auto& area = AddArea<PurchaseArea>(house.Owner(), {});
        area.purchasableItem = house;
        area.cutsceneCamera = house.Owner().AddChild("Camera");
        area.Owner().AddChild("Price Card");

        GateAnimator& leaf = house.Owner().AddChild("Leaf").Add<GateAnimator>();
        // The area and the leaf must share one Gate: the area reacts to the player and the leaf
        // follows the gate's state.
        leaf.gate = AddArea<GateArea>(house.Owner(), {0, 0, 10}).gate = house.Owner().Add<Gate>();
        leaf.moveAmount = {0, 0, 3};
        // Three units at 1.5 per second take 2 seconds, which is the time the test waits for the
        // leaf.
        leaf.moveSpeed = 1.5f;
    }

    static void BuildBanks(SceneObject& root) {
        auto& dialog = AddHiddenPanel<WithdrawMoneyDialogPanel>(root);
        dialog.totalText = AddWidget<Text>(dialog.Owner());
        dialog.withdrawButton = AddWidget<Button>(dialog.Owner());
        for (const int number : {0, 1}) {
            Bank& bank = AddArea<Bank>(root, {10 * number, 0, 0});
            // The identifier is also the key of the saved total, which is how the test fills
            // "bank1" before the scene starts.
            bank.identifier = fmt::format("bank{}", number);
            bank.increasePopupNumber = bank.collectPopupNumber = AddPopup(bank.Owner());
        }
    }
};

TEST_F(PropertyTest, AHouseIsPaidForOnceAndOnlyThenOpensItsGateAlongTheLeafsOwnAxis) {
    StartScene(BuildHouse);
    // Standing at the gate must not open it while the house is unsold.
    WalkTo({10, 0, 0});
    EXPECT_FALSE(Scenes::Find<Gate>()->IsOpened());

    WalkTo({});
    const Ref<SceneObject> card = Scenes::FindObject("Price Card");
    PressTwice(PurchaseDialogPanel::Instance()->button);
    EXPECT_FALSE(card->ActiveSelf());  // Sold at once, not when the cutscene ends.
    // The two waits enclose the end of the cutscene, which comes between 2.9 and 3.1 seconds. By
    // then the purchase area and its camera must be gone as well.
    RunFor(2.9);
    EXPECT_TRUE(PurchaseCutscenePanel::Instance()->IsShowing());
    RunFor(0.2);
    EXPECT_FALSE(PurchaseCutscenePanel::Instance()->IsShowing() || Scenes::Find<PurchaseArea>() ||
                 Scenes::FindObject("Camera"));

    StartScene(BuildHouse);
    // Two presses cost one price: 5,000 - 2,000 = 3,000.
    EXPECT_EQ(Money::Amount(), 3000);
    EXPECT_FALSE(Scenes::Find<PurchaseArea>());
    const SceneObject& leaf = *Scenes::FindObject("Leaf");
    WalkTo({10, 0, 0});
    RunFor(2);
    // The local move of (0, 0, 3) shows up as 3 along world x because of the turned house.
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(3, 0, 0), 1e-4f));
    EXPECT_NEAR(leaf.LocalEulerAngles().x, 90, 0.1f);
    WalkTo(kAway);
    RunFor(2);
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(), 1e-4f));
}

TEST_F(PropertyTest, EachBankShowsItsOwnTotalAtOnceAndNeverOverflows) {
    // One more unit of income would overflow this total, so it has to stay where it is.
    StartScene(BuildBanks, [] { Store::SetInt("bank1", INT_MAX); });
    const WithdrawMoneyDialogPanel& dialog = *WithdrawMoneyDialogPanel::Instance();
    WalkTo({10, 0, 0});
    EXPECT_EQ(dialog.totalText->text, "2,147,483,647$");
    WalkTo(kAway);
    WalkTo({});
    EXPECT_EQ(dialog.totalText->text, "251$");

    RunFor(2);
    PressTwice(dialog.withdrawButton);
    EXPECT_EQ(dialog.totalText->text, "0$");
    // The total of 251 grows by 2 in the 2 seconds of waiting. A single withdrawal then gives
    // 5,000 + 253 = 5,253.
    EXPECT_EQ(Store::GetFloat("money_amount"), 5253);
}

}  // namespace
