/*
 * Places what the player can own or collect from: banks, houses with gates, and yachts that pay
 * rent. The city plan says where things stand, and the `property` asset says what they cost and
 * earn; the two are matched by their order in each list. Plan poses are in world space, so
 * `Within` and `AddAt` convert them before anything is hung under a house or a yacht. Houses and
 * yachts share one path: `AddItem` creates the item and sets its price, and `AddPurchaseArea` then
 * offers it for sale.
 */
#include "content/places/property.h"

#include "content/city/gate_leaf.h"
#include "content/places/map_markers.h"
#include "content/places/markers.h"
#include "content/ui/ui_kit.h"
#include "engine/core/guard.h"
#include "engine/core/number_format.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/bank/bank.h"
#include "game/gates/gate_animator.h"
#include "game/property/player_property.h"
#include "game/property/purchase_area.h"

namespace {

// What a `Bank` starts from: its identifier, its first balance and what it gains each second. City
// banks and yacht rents both use it.
struct Account {
    std::string key;
    int initialAmount = 0;
    int perSecond = 0;

    static void Describe(TypeBuilder<Account>& type) {
        type.Field("key", &Account::key)
            .Field("initialAmount", &Account::initialAmount)
            .Field("perSecond", &Account::perSecond);
    }
};

// The terms on which a house or a yacht is sold. `rent` is read for yachts only.
struct Deed {
    std::string identifier;
    int price = 0;
    std::string description;  ///< A key of the string table.
    Account rent;

    static void Describe(TypeBuilder<Deed>& type) {
        type.Field("identifier", &Deed::identifier)
            .Field("price", &Deed::price)
            .Field("description", &Deed::description)
            .Field("rent", &Deed::rent);
    }
};

// The figures for the city's property, loaded by name. The arrays have fixed sizes, so a third
// bank in the city needs a larger array here as well as an entry in the data.
class PropertyList final : public Asset {
public:
    static constexpr const char* kAssetName = "property";

    std::array<Account, 2> banks;
    std::array<Deed, 3> houses;
    std::array<Deed, 2> yachts;

    static const PropertyList& Get() {
        // A missing asset throws here, so callers get a reference that they need not check.
        const Ref<PropertyList> list = Resources::Load<PropertyList>(kAssetName);
        if (!list) Resources::detail::ThrowMissing(kAssetName);
        return *list;
    }

    /// Each of the city's plots of that kind needs its entry.
    template <class Plans, class Entries>
    static void RequireEntries(const Plans& plans, const Entries& entries, std::string_view kind) {
        // Spare entries are allowed and go unused; too few stop the build with both counts in the
        // message. This runs before the loops that index the entries with `at`.
        if (plans.size() <= entries.size()) return;
        throw FatalError(
            fmt::format("city.json has {} {}, and {}.json {}", plans.size(), kind, kAssetName, entries.size()));
    }

    static void Describe(TypeBuilder<PropertyList>& type) {
        type.Field("banks", &PropertyList::banks)
            .Field("houses", &PropertyList::houses)
            .Field("yachts", &PropertyList::yachts);
    }
};

/// A world pose as a child of `parent` needs it.
Pose Within(const SceneObject& parent, const Pose& world) { return parent.WorldPose().Inverse() * world; }

// Lets callers think in world space: under an unrotated parent at (10, 0, 0), a world position of
// (12, 0, 0) becomes (2, 0, 0).
SceneObject& AddAt(SceneObject& parent, std::string name, const Pose& world) {
    const Pose local = Within(parent, world);
    return parent.AddChild(std::move(name), local.position, local.rotation);
}

// `spot` is in world space, whether the parent is the scene or a yacht. The returned object
// carries the `Bank`, which is how a yacht gets hold of its rent.
SceneObject& AddBank(SceneObject& parent, std::string name, const Pose& spot, const Account& account,
                     const LocalizedString& label) {
    SceneObject& object =
        AddStandingSpot(parent, std::move(name), Within(parent, spot), label, "attach_money", Theme::kMoney);
    auto& bank = object.Add<Bank>();
    bank.identifier = account.key;
    bank.initialMoneyAmount = account.initialAmount;
    bank.increaseAmount = account.perSecond;
    // It stands a line above the card, from the card's own origin, so that the two grow alike from afar.
    bank.increasePopupNumber = UiKit::WorldPopup(object, "Accrual", Theme::kText, kUp * kMarkerLabelHeight);
    bank.increasePopupNumber->lifetime = 1;
    bank.increasePopupNumber->rise = 50;
    // A pivot below the popup's own rectangle lifts it: its lower edge floats 1.2 of its own
    // heights above the origin it shares with the card.
    RectTransform::Of(bank.increasePopupNumber->Owner()).pivot = {0.5f, -1.2f};
    Canvas& accrual = *bank.increasePopupNumber->Owner().Get<Canvas>();
    // The same near distance as the card's, so that the two disappear together when the player
    // steps up.
    accrual.minDistance = kMarkerNearDistance;
    accrual.minScreenScale = UiKit::kWorldCardScreenScale;
    bank.collectPopupNumber = UiKit::WorldPopup(object, "Collection", Theme::kMoney, kUp * 1.2f);
    return object;
}

// The gate object holds the state that the others refer to: the approach area and each leaf's
// animator point at the same `Gate`, so the leaves move as one. The area hangs under the gate,
// hence its pose is converted against the gate and not the house.
void AddGate(SceneObject& house, const City::GatePlan& plan) {
    constexpr float kSlideSpeed = 4;
    auto& gate = AddAt(house, "Gate", plan.pose).Add<Gate>();
    AddTriggerBox(gate.Owner(), "Gate Area", Within(gate.Owner(), plan.approach.pose), plan.approach.size)
        .Add<GateArea>()
        .gate = gate;
    for (const City::GateLeaf& leaf : plan.leaves) {
        auto& animator = City::AddGateLeaf(gate.Owner(), leaf).Add<GateAnimator>();
        animator.gate = gate;
        animator.moveAmount = leaf.moveAmount;
        animator.moveSpeed = kSlideSpeed;
        animator.rotateAmount = leaf.rotateAmount;
    }
}

// `Item` is a component with an `Identifier` and a `price`. Both are set before the item is
// returned, as the purchase label reads the price.
template <class Item>
Item& AddItem(SceneObject& scene, const Place& place, const Deed& deed) {
    Item& item = AddAt(scene, place.name, place.pose).Add<Item>();
    item.Identifier = deed.identifier;
    item.price = deed.price;
    return item;
}

}  // namespace

// `item` must have its price by now, because the marker's text is made once, here. The standing
// spot and the cutscene camera are given in world space and become children of `parent`.
PurchaseArea& AddPurchaseArea(SceneObject& parent, PurchasableItem& item, const City::Offer& offer,
                              LocalizedString description, LocalizedString cutsceneCaption) {
    const LocalizedString label = LocalizedString("property.marker").With("price", MoneyText(item.Price()));
    auto& area = AddStandingSpot(parent, "Purchase Area", Within(parent, offer.standingSpot), label, "local_offer",
                                 Theme::kAccent)
                     .Add<PurchaseArea>();
    area.purchasableItem = item;
    area.description = std::move(description);
    area.cutsceneString = std::move(cutsceneCaption);
    area.cutsceneCamera = AddAt(parent, "Cutscene Camera", offer.cutsceneCamera);
    // Switched off before the camera is added, so that it does not take over the view while the
    // scene is being built.
    area.cutsceneCamera->SetActive(false);
    auto& camera = area.cutsceneCamera->Add<Camera>();
    camera.priority = 10;
    camera.cullingMask = WorldLayers();
    return area;
}

void AddBanks(SceneObject& scene) {
    PropertyList::RequireEntries(City::CityPlan::Get().banks, PropertyList::Get().banks, "banks");
    // The counter moves with the plans, so the first bank of the city takes the first account.
    // Reordering either list changes which bank holds which balance.
    for (size_t i = 0; const City::BankPlan& plan : City::CityPlan::Get().banks) {
        AddBank(scene, plan.name, plan.standingSpot, PropertyList::Get().banks.at(i++), "bank.marker");
    }
}

void AddHouses(SceneObject& scene) {
    PropertyList::RequireEntries(City::CityPlan::Get().houses, PropertyList::Get().houses, "houses");
    for (size_t i = 0; const City::HousePlan& plan : City::CityPlan::Get().houses) {
        const Deed& deed = PropertyList::Get().houses.at(i++);
        auto& house = AddItem<PlayerHouse>(scene, plan, deed);
        // Gates belong to the house's object, and a plan without gates simply adds none.
        for (const City::GatePlan& gate : plan.gates) AddGate(house.Owner(), gate);
        AddPurchaseArea(house.Owner(), house, plan.offer, LocalizedString(deed.description).With("name", plan.name),
                        LocalizedString("property.house_bought").With("name", plan.name));
    }
}

void AddYachts(SceneObject& scene) {
    PropertyList::RequireEntries(City::CityPlan::Get().yachts, PropertyList::Get().yachts, "yachts");
    for (size_t i = 0; const City::YachtPlan& plan : City::CityPlan::Get().yachts) {
        const Deed& deed = PropertyList::Get().yachts.at(i++);
        auto& yacht = AddItem<PlayerYacht>(scene, plan, deed);
        // The yacht keeps a link to its rent account, a bank like the city's that stands at the
        // plan's rent spot.
        yacht.rentEarn = AddBank(yacht.Owner(), "Rent", plan.rentSpot, deed.rent, "bank.rent_marker");
        // Rent accrues by the second but is quoted by the minute: 5 a second reads as 300.
        const LocalizedString description = LocalizedString(deed.description)
                                                .With("name", plan.name)
                                                .With("length", NumberFormat::F0(plan.length))
                                                .With("rent", MoneyText(deed.rent.perSecond * 60));
        AddPurchaseArea(yacht.Owner(), yacht, plan.offer, description,
                        LocalizedString("property.yacht_bought").With("name", plan.name));
    }
}
