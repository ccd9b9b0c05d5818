/*
 * Runs the life of one gallery car, whose price, colour, owner, slot and offer are kept in the
 * store under its identifier; Initialize sets that identifier and so must come before anything
 * that reads or writes them. In the bazaar the car counts down to its own destruction, until
 * Acquire stops the timer, parks it in a slot and saves it to the collection. Offers then go in a
 * loop: CreateOffer draws one, and RejectOffer clears it and schedules the next. AcceptOffer pays
 * the player, marks the car as sold and destroys it.
 */
#include "game/gallery/gallery_car.h"

#include <climits>

#include <fmt/format.h>

#include "foundation/array_extensions.h"
#include "foundation/number_extensions.h"
#include "game/gallery/gallery_dialogs.h"
#include "game/gallery/gallery_save_load.h"
#include "game/property/player_presence.h"

using Quillfen::Utilities::ArrayExtensions::RandomItem;
using Quillfen::Utilities::NumberExtensions::MakeItMultipleOf;

namespace {

constexpr int kPriceStep = 100;
constexpr float kBargainFactor = 0.95f;
constexpr float kRaiseFactor = 1.05f;
constexpr float kLifetimeStretch = 6;

int WholeSecondsUntil(int64_t ticks) {
    const int64_t now = WallClock::Now();
    // A time that has passed gives 0 rather than a negative wait. The cap is applied before the
    // cast, since a larger count would not fit an int. Fractions are dropped, so 2.9 s gives 2.
    return ticks <= now ? 0 : static_cast<int>(std::min<int64_t>((ticks - now) / WallClock::kTicksPerSecond, INT_MAX));
}

/// Rounded up, so that a car leaves as its time reaches 0:00.
std::string MinutesAndSeconds(double seconds) {
    // 59.2 s becomes 60 and reads 1:00, and 5 s reads 0:05.
    const int whole = static_cast<int>(std::ceil(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void HideDialogs() {
    GalleryCarPurchaseDialogPanel::Instance()->Hide();
    GalleryCarSaleDialogPanel::Instance()->Hide();
}

}  // namespace

void GalleryCar::Describe(TypeBuilder<GalleryCar>& type) {
    type.Base<DetectionArea>()
        .Field("CarName", &GalleryCar::CarName)
        .Field("PriceMin", &GalleryCar::PriceMin)
        .Field("PriceMax", &GalleryCar::PriceMax)
        .Field("moneyAddText", &GalleryCar::moneyAddText)
        .Field("moneyMinusText", &GalleryCar::moneyMinusText)
        .Field("minimapMarker", &GalleryCar::minimapMarker)
        .Field("timerProgress", &GalleryCar::timerProgress)
        .Field("timerText", &GalleryCar::timerText)
        .Field("bodyMaterial", &GalleryCar::bodyMaterial)
        .Field("renderer", &GalleryCar::renderer)
        .Field("colors", &GalleryCar::colors)
        .State("offerBox", &GalleryCar::offerBox_)
        .State("destroyTimerCoroutine", &GalleryCar::destroyTimerCoroutine_)
        .Property("identifier", &GalleryCar::Identifier)
        .Property("Identifier", &GalleryCar::Identifier)
        .Property("Price", &GalleryCar::Price)
        .Property("HasOffer", &GalleryCar::HasOffer)
        .Property("CostPrice", &GalleryCar::CostPrice, &GalleryCar::SetCostPrice)
        .Property("BodyColor", &GalleryCar::BodyColor, &GalleryCar::SetBodyColor)
        .Property("IsPurchased", &GalleryCar::IsOwned, &GalleryCar::SetIsOwned)
        .Property("gallerySlotIdentifier", &GalleryCar::GallerySlotIdentifier, &GalleryCar::SetGallerySlotIdentifier)
        .Property("OfferPrice", &GalleryCar::OfferPrice, &GalleryCar::SetOfferPrice)
        .Property("NextOfferTime", &GalleryCar::NextOfferTime, &GalleryCar::SetNextOfferTime)
        .Property("IsSaled", &GalleryCar::IsSaled, &GalleryCar::SetIsSaled)
        .Property("IsOfferIncreased", &GalleryCar::IsOfferIncreased, &GalleryCar::SetIsOfferIncreased)
        .Property("IsBargained", &GalleryCar::IsBargained, &GalleryCar::SetIsBargained)
        .Method("CreateOffer", &GalleryCar::CreateOffer);
}

void GalleryCar::OnCreate() {
    ShowLifetimeBar(false);
    // The box is switched off while no offer stands, so the search has to include inactive
    // objects.
    offerBox_ = Owner().GetInChildren<UIGalleryCarOfferBox>(Include::Inactive);
}

void GalleryCar::OnDestroy() {
    // The dialogs are shared by all gallery cars, so a car that detects nobody leaves them alone;
    // they may be showing another car.
    if (HasDetection()) HideDialogs();
}

void GalleryCar::Initialize(std::optional<std::string> identifier) {
    // A new identifier has no keys yet, so the price reads 0 and the colour clear, and both are
    // drawn below. A known identifier brings back its earlier state.
    identifier_ = identifier ? std::move(*identifier) : Guid::New();
    // The keys outlive a sold car, so its identifier could otherwise bring it back.
    if (IsSaled()) return Owner().Destroy();

    // Colour and price are drawn only while unset, so that a restored car keeps its look and the
    // price paid.
    if (BodyColor() == kClear) SetBodyColor(RandomItem(colors));
    if (CostPrice() == 0) SetCostPrice(DrawPrice());
    renderer->OwnMaterial(bodyMaterial)->color = BodyColor();
    minimapMarker->SetActive(false);
    UpdateLocation();
    InitializeOffer();
}

float GalleryCar::DrawPrice() const {
    // Asking price and offers share one range, so an offer may be lower than what the player paid.
    return static_cast<float>(MakeItMultipleOf(Random::Range(PriceMin, PriceMax), kPriceStep));
}

void GalleryCar::UpdateLocation() {
    const Ref<GallerySlot> slot = GallerySlot::GetSlot(GallerySlotIdentifier());
    // Without a matching slot, as in the bazaar, the car stays where it was placed.
    if (!slot) return;
    Owner().SetParent(slot->Owner());
    // The pose is local, so the parent has to be set first.
    Owner().SetLocalPose({});
}

void GalleryCar::SetDestroyTimer(float time) {
    if (!destroyTimerCoroutine_) destroyTimerCoroutine_ = StartRoutine(DestroyTimer(time));
}

Routine GalleryCar::DestroyTimer(float time) {
    ShowLifetimeBar(true);
    // A time of 45 gives 270 s, so the text starts at 4:30.
    const float span = time * kLifetimeStretch;
    std::string shown;
    // The end is fixed once and the rest is measured against it, so uneven frames add no drift.
    for (const double end = Time::Now() + span; Time::Now() < end;) {
        const double left = end - Time::Now();
        timerProgress->fillAmount = static_cast<float>(left) / span;
        // The bar moves every frame, but the text is set only when its wording changes, about once
        // a second.
        if (std::string text = MinutesAndSeconds(left); timerText && text != shown) {
            shown = std::move(text);
            timerText->SetVariable("time", shown);
        }
        co_await NextFrame();
    }
    // Reached only if the routine runs to its end; Acquire stops it for a car that is bought.
    Owner().Destroy();
}

void GalleryCar::ShowLifetimeBar(bool shown) { timerProgress->Owner().Parent()->SetActive(shown); }

void GalleryCar::Bargain() {
    SetIsBargained(true);
    // A price of 10000 becomes 9500.
    SetCostPrice(MakeItMultipleOf(CostPrice() * kBargainFactor, kPriceStep));
}

void GalleryCar::OnPurchased() {
    const std::vector<Ref<GallerySlot>> slots = GallerySlot::GetEmptySlots();
    if (!IsPurchased() && !slots.empty()) Acquire(*slots.front());
}

void GalleryCar::Acquire(GallerySlot& slot) {
    // Stopped first, or the car would still be destroyed when its bazaar time ran out.
    StopRoutine(destroyTimerCoroutine_);
    ShowLifetimeBar(false);
    SetIsOwned(true);
    moneyMinusText->Spawn(Owner().Position(), '-' + MoneyText(CostPrice()));
    // Stored before UpdateLocation, which reads the slot back from the store.
    SetGallerySlotIdentifier(slot.Identifier);
    UpdateLocation();
    GallerySaveLoad::AddCar(*this);
    minimapMarker->SetActive(false);
}

/// Shows the offer that stands, or else waits for the next.
void GalleryCar::InitializeOffer() {
    offerBox_->Initialize(CarName, OfferPrice());
    // Drops a wait that is still pending, so that repeated calls never leave two offers on their
    // way.
    CancelCalls();
    // If the stored time passed while the game was closed, the wait is 0. While an offer stands
    // nothing is scheduled, so the next one has to wait for a rejection.
    if (!HasOffer()) CallAfter(static_cast<float>(WholeSecondsUntil(NextOfferTime())), "CreateOffer");
}

void GalleryCar::CreateOffer() {
    if (!IsPurchased()) return RejectOffer();  // Keeps the timer going, so that an offer follows soon after a purchase.
    SetOfferPrice(DrawPrice());
    // The raise belongs to one offer, so a new offer can be raised again.
    SetIsOfferIncreased(false);
    InitializeOffer();
    // A player already standing at the car gets the dialog switched to the new offer.
    if (HasDetection()) ShowDialog();
}

void GalleryCar::IncreaseOffer() {
    SetIsOfferIncreased(true);
    // An offer of 10000 becomes 10500.
    SetOfferPrice(MakeItMultipleOf(OfferPrice() * kRaiseFactor, kPriceStep));
    InitializeOffer();
}

void GalleryCar::RejectOffer() {
    SetOfferPrice(0);
    // Set before InitializeOffer, which works out the wait from it: 5 to 29 s from now.
    SetNextOfferTime(WallClock::Now() + Random::Range(5, 30) * WallClock::kTicksPerSecond);
    InitializeOffer();
}

void GalleryCar::AcceptOffer() {
    moneyAddText->Spawn(Owner().Position(), '+' + MoneyText(OfferPrice()));
    Money::Add(OfferPrice());
    Money::Save();
    // This mark makes Initialize destroy the car if its identifier is ever loaded again.
    SetIsSaled(true);
    GallerySaveLoad::RemoveCar(*this);
    Owner().Destroy();
}

void GalleryCar::OnDetectionEnter(Ref<PlayerCollider> other) {
    if (IsPlayerPresent(*other)) ShowDialog();
}

void GalleryCar::OnDetectionExit(Ref<PlayerCollider>) { HideDialogs(); }

void GalleryCar::ShowDialog() {
    if (IsPurchased()) {
        GalleryCarSaleDialogPanel::Instance()->Show(*this);
    } else {
        GalleryCarPurchaseDialogPanel::Instance()->Show(*this);
    }
}
