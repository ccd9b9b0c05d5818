/*
 * Plays the car trade from purchase to sale against a real save, including restarts in between.
 * Start builds a scene from a Lot: dialogs, a manager, slots for owned cars, spawn points for cars
 * on offer and pre-created cars. Tests then walk the player to a car or slot to open a dialog,
 * press its buttons, and look at money, cars and stored text. Since the save outlives a restart,
 * calling Start again shows what the game remembers.
 */
#include "game/gallery/gallery_car_manager.h"
#include "game/gallery/gallery_dialogs.h"
#include "game/gallery/gallery_save_load.h"
#include "tests/game/trading_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class GalleryTest : public TradingTest {
protected:
    // What a test wants in the scene: the number of slots and spawn points, the identifiers of
    // pre-created cars, and the model names that the manager brings out first.
    struct Lot {
        int slots = 2;
        int points = 0;
        std::vector<std::string> seeds;
        std::vector<std::string> opening;
    };

    void Start(const Lot& lot, const std::function<void()>& prepare = {}) {
        // The lot is captured by value because callers pass temporaries, while the builder is
        // stored in the registry.
        StartScene([=](SceneObject& root) { Build(root, lot); }, prepare);
        RunFrames();
    }

    static void BuildCar(SceneObject& object) {
        object.Add<BoxCollider>().SetTrigger(true);
        GalleryCar& car = object.Add<GalleryCar>();
        car.CarName = "Pico";
        car.PriceMin = 2000;
        car.PriceMax = 3000;
        car.moneyAddText = car.moneyMinusText = AddPopup(object);
        car.minimapMarker = object.AddChild("Marker");
        car.timerProgress = AddWidget<UiImage>(object.AddChild("Bar"));
        car.renderer = MeshRenderer::AddTo(object, nullptr, {std::make_shared<Material>()});
        auto& label = AddWidget<UIGalleryCarOfferBox>(object);
        label.carNameText = AddWidget<Text>(label.Owner());
        label.offerPriceText = AddWidget<Text>(label.Owner());
    }

    static void BuildDialogs(SceneObject& root) {
        auto& buy = AddHiddenPanel<GalleryCarPurchaseDialogPanel>(root);
        buy.carNameText = AddWidget<Text>(buy.Owner());
        for (auto* button : {&buy.purchaseButton, &buy.bargainButton}) *button = AddWidget<Button>(buy.Owner());
        for (auto* part : {&buy.purchasePanel, &buy.slotNotFoundPanel, &buy.notEnoughMoney})
            *part = buy.Owner().AddChild("Part");

        auto& sell = AddHiddenPanel<GalleryCarSaleDialogPanel>(root);
        for (auto* text : {&sell.carNameText, &sell.costPriceText, &sell.offerPriceText})
            *text = AddWidget<Text>(sell.Owner());
        for (auto* button : {&sell.saleButton, &sell.increaseOfferButton, &sell.rejectButton})
            *button = AddWidget<Button>(sell.Owner());
        for (auto* part : {&sell.defaultPanel, &sell.offerPanel}) *part = sell.Owner().AddChild("Part");
    }

    static void Build(SceneObject& root, const Lot& lot) {
        BuildDialogs(root);
        auto& manager = root.AddChild("Manager").Add<GalleryCarManager>();
        // "Pico" is the one regular model. Opening cars go into a list of their own and may have
        // other names.
        manager.Cars = {Model().Get<GalleryCar>()};
        for (const std::string& name : lot.opening) manager.openingCars.push_back(Model(name).Get<GalleryCar>());
        root.AddChild("Save").Add<GallerySaveLoad>();
        for (int i = 0; i < lot.slots; ++i)
            root.AddChild("Slot", {10 * i, 0, 20}).Add<GallerySlot>().Identifier = std::to_string(i);
        for (int i = 0; i < lot.points; ++i) root.AddChild("Point", {10 * i, 0, 40}).Add<GalleryCarSpawnPoint>();
        for (const std::string& id : lot.seeds) Model().Copy(root).Add<PreCreatedGalleryCar>().carId = id;
    }

    static SceneObject& Model(const std::string& name = "Pico") {
        return Templates::Get(name, [name](SceneObject& object) {
            BuildCar(object);
            // Set after BuildCar, which names every car "Pico".
            object.Get<GalleryCar>()->CarName = name;
        });
    }

    GalleryCar& ApproachCarForSale(const std::string& id, float price) {
        // The price is recorded under the identifier before Initialize ties the car to it. The
        // walk comes last because standing at the car is what opens the purchase dialog.
        GalleryCarRecord(id).SetCostPrice(price);
        GalleryCar& car = CopyOf(Model().Get<GalleryCar>());
        car.Initialize(id);
        WalkTo(car.Owner().Position());
        return car;
    }

    // Inactive cars are included, so a car that is merely hidden still counts in the size checks.
    static std::vector<Ref<GalleryCar>> Cars() { return Scenes::FindAll<GalleryCar>(Include::Inactive); }
    static GalleryCarPurchaseDialogPanel& Buy() { return *GalleryCarPurchaseDialogPanel::Instance(); }
    static GalleryCarSaleDialogPanel& Sell() { return *GalleryCarSaleDialogPanel::Instance(); }
};

TEST_F(GalleryTest, EachStepOfATradeActsOnceAndTheCarComesBackAfterARestart) {
    Start({});
    ApproachCarForSale("a", 15000);
    PressTwice(Buy().bargainButton);
    // One bargain takes 800 off 15,000. A second cut from the second press would show here.
    EXPECT_EQ(Buy().carNameText->text, "Pico (14,200$)");
    PressTwice(Buy().purchaseButton);
    EXPECT_TRUE(Buy().notEnoughMoney->ActiveInHierarchy());
    EXPECT_EQ(Money::Amount(), 5000);

    Money::Set(30000);
    PressTwice(Buy().purchaseButton);
    // The stored entry holds a name and an identifier but no colour, so the paint compared after
    // the restart has to come from elsewhere.
    EXPECT_EQ(Store::GetString("car_collection"), R"({"carDatas":[{"carName":"Pico","carIdentifier":"a"}]})");
    const Color paint = Cars().at(0)->BodyColor();

    // The clock moves on 29 seconds while the game is closed, and the offer must fall due in that
    // time.
    Start({}, [] { WallClock::Simulate(WallClock::Now() + 29 * WallClock::kTicksPerSecond); });
    // One purchase was charged: 30,000 - 14,200 = 15,800.
    EXPECT_EQ(Money::Amount(), 15800);
    ASSERT_THAT(Cars(), SizeIs(1));
    GalleryCar& car = *Cars()[0];
    EXPECT_EQ(car.renderer->materials[0]->color, paint);
    EXPECT_TRUE(car.HasOffer()) << "it fell due while the game was closed";

    car.SetOfferPrice(15000);
    WalkTo({0, 0, 20});
    PressTwice(Sell().increaseOfferButton);
    EXPECT_EQ(Sell().offerPriceText->text, "15,700$");
    PressTwice(Sell().saleButton);
    Start({});
    // The raised offer of 15,000 + 700 = 15,700 is paid once: 15,800 + 15,700 = 31,500.
    EXPECT_EQ(Money::Amount(), 31500);
    EXPECT_THAT(Cars(), IsEmpty());
    EXPECT_EQ(Store::GetString("car_collection"), R"({"carDatas":[]})");
}

/// Each copy could be sold for the same car's offer.
TEST_F(GalleryTest, ACarListedSeveralTimesComesBackOnce) {
    Start({});
    Money::Set(30000);
    ApproachCarForSale("a", 15000);
    PressTwice(Buy().purchaseButton);
    GallerySaveLoad::SetCarCollection({{{"Pico", "a"}, {"Pico", "a"}, {"Pico", "a"}}});
    // Three slots leave room for all the copies, so a single car cannot be explained by a lack of
    // space.
    Start({.slots = 3});
    EXPECT_THAT(Cars(), SizeIs(1));
}

TEST_F(GalleryTest, ARejectedOfferIsFollowedByAnotherThatReopensTheDialog) {
    Start({.seeds = {"seed"}});
    WalkTo({0, 0, 20});
    PressTwice(Sell().increaseOfferButton);
    PressTwice(Sell().rejectButton);
    // No offer may come in the first 4.9 seconds, and the next must come within the 25 after that.
    // The player stays at the slot, so the dialog has to reopen without another walk.
    RunFor(4.9);
    EXPECT_FALSE(Sell().IsShowing());
    ASSERT_TRUE(RunUntil([] { return Sell().IsShowing(); }, 25));
    // The button was used up on the rejected offer and must be back for the new one.
    EXPECT_TRUE(Sell().increaseOfferButton->Owner().ActiveInHierarchy());
}

TEST_F(GalleryTest, ASeedIsGivenOnceAndWaitsForASlotThatNoOwnedCarClaims) {
    const Lot lot{.slots = 1, .seeds = {"first", "second"}};
    // On the first start "first" is given the only slot. On the second it is already owned and
    // claims the slot again, so "second" has to wait both times, with one warning each.
    for (int start = 0; start < 2; ++start) {
        Start(lot);
        ASSERT_THAT(Cars(), SizeIs(1));
        EXPECT_EQ(Cars()[0]->Identifier(), "first");
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("no empty slot")));
    }
    EXPECT_EQ(Money::Amount(), 5000);

    // The sale frees the slot. The next start must fill it with "second" and not give "first"
    // again.
    Cars()[0]->AcceptOffer();
    Start(lot);
    ASSERT_THAT(Cars(), SizeIs(1));
    EXPECT_EQ(Cars()[0]->Identifier(), "second");
}

TEST_F(GalleryTest, NothingIsChargedOnceTheLastSlotOrTheCarHasGone) {
    Start({.slots = 1});
    GalleryCar& car = ApproachCarForSale("a", 1000);
    // A child object is enough to make the slot count as taken. The car costs 1,000 and the player
    // has 5,000, so money is not what stops the purchase.
    SceneObject& squatter = GallerySlot::Slots()[0]->Owner().AddChild("Squatter");
    PressTwice(Buy().purchaseButton);
    EXPECT_TRUE(Buy().slotNotFoundPanel->ActiveInHierarchy());

    squatter.Destroy();
    car.SetDestroyTimer(0.1f);
    RunFor(1);
    EXPECT_FALSE(Buy().IsShowing());
    // Raises the handlers of a dialog that has closed and whose car is gone. Neither this nor the
    // earlier attempt may cost anything.
    PressTwice(Buy().purchaseButton);
    EXPECT_EQ(Money::Amount(), 5000);
}

TEST_F(GalleryTest, ALifetimeIsTheSameAtEveryFrameRate) {
    for (const int rate : {20, 144}) {
        Start({});
        const Ref<GalleryCar> car = ApproachCarForSale("a", 1000);
        car->SetDestroyTimer(2);
        // Nine seconds into a life that ends at twelve, (12 - 9) / 12 = 0.25 of the bar is left.
        // The two extra frames below allow for rounding when frame times are added up.
        RunFrames(9 * rate, 1.0 / rate);
        EXPECT_NEAR(car->timerProgress->fillAmount, 0.25f, 0.01f);
        RunFrames(3 * rate + 2, 1.0 / rate);
        EXPECT_FALSE(car);
    }
}

TEST_F(GalleryTest, TheBazaarFillsUpToItsLimitAndLeavesABlockedPointAlone) {
    Start({.points = 1});
    ASSERT_THAT(Cars(), SizeIs(1)) << "the first turn is on the first frame";
    EXPECT_EQ(std::fmod(Cars()[0]->Price(), 100), 0);
    Cars()[0]->Owner().Destroy();
    // The player stands almost on the only spawn point, so 90 seconds of turns must pass without a
    // new car.
    WalkTo({0, 1, 41});
    RunFrames(900, 0.1);
    EXPECT_THAT(Cars(), IsEmpty());

    Start({.points = 8});
    // Eight points but five cars after 260 seconds: the limit is on the number of cars, not on
    // free points.
    RunFrames(2600, 0.1);
    EXPECT_THAT(Cars(), SizeIs(5));
}

TEST_F(GalleryTest, TheOpeningCarsComeFirstAndInTurnAfterABlockedPoint) {
    Start({.points = 1, .opening = {"Mini", "Van"}});
    ASSERT_THAT(Cars(), SizeIs(1));
    EXPECT_EQ(Cars()[0]->CarName, "Mini");
    Cars()[0]->Owner().Destroy();
    WalkTo({0, 1, 41});
    RunFrames(400, 0.1);
    EXPECT_THAT(Cars(), IsEmpty()) << "a blocked turn uses up no opening car";

    WalkTo(kAway);
    std::vector<std::string> names;
    // Each car is removed as soon as it is noted, which frees the point for the next. "Van" still
    // comes first, and once the opening list is used up the regular model follows.
    while (names.size() < 3) {
        RunFrames(10, 0.1);
        for (const Ref<GalleryCar> car : Cars()) {
            names.push_back(car->CarName);
            car->Owner().Destroy();
        }
    }
    EXPECT_THAT(names, ElementsAre("Van", "Pico", "Pico"));
}

TEST_F(GalleryTest, ADamagedCollectionIsKeptAsideAndAnUnknownModelIsSkipped) {
    Start({}, [] { Store::SetString("car_collection", "{\"carDatas\":[{"); });
    // The unreadable text is copied to a second key before the collection starts empty, so it is
    // not lost.
    EXPECT_EQ(Store::GetString("car_collection_damaged"), "{\"carDatas\":[{");
    EXPECT_THAT(GallerySaveLoad::CarCollection().carDatas, IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::Error), SizeIs(1));

    GallerySaveLoad::SetCarCollection({{{"Retired", "a"}, {"Pico", "b"}}});
    Start({});
    EXPECT_THAT(Cars(), SizeIs(1));
    // "Retired" has no model and puts no car in the scene, but its entry must stay in the save
    // beside the one for "Pico".
    EXPECT_THAT(GallerySaveLoad::CarCollection().carDatas, SizeIs(2));
}

}  // namespace
