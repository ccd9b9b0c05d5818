#pragma once

#include "economy/money.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/floating_number.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_image.h"
#include "foundation/detection_area.h"
#include "foundation/player_collider.h"
#include "game/gallery/gallery_car_record.h"
#include "game/gallery/gallery_places.h"

class UIGalleryCarOfferBox;

/// A car that is traded. It stands in the bazaar for a while, is bought into a slot, receives offers and is sold.
/// Entering its area opens the dialog for whichever comes next.
class GalleryCar final : public DetectionArea<PlayerCollider>, public IPurchasableItem, public GalleryCarRecord {
public:
    /// Also how the saved collection finds the template again.
    std::string CarName;
    /// Asking prices and offers are drawn from [PriceMin, PriceMax).
    int PriceMin = 0;
    int PriceMax = 0;
    Ref<FloatingNumber> moneyAddText;
    Ref<FloatingNumber> moneyMinusText;
    Ref<SceneObject> minimapMarker;
    /// The lifetime bar. Its parent shows only while the lifetime runs.
    Ref<UiImage> timerProgress;
    /// Says, in minutes and seconds, how long is left to buy the car. Optional.
    Ref<LocalizedText> timerText;
    int bodyMaterial = 0;
    Ref<MeshRenderer> renderer;
    std::vector<Color> colors{kWhite, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, {0, 0, 1}, kBlack};

    /// Binds the car to its keys, or to new ones, and restores or draws its colour and price.
    void Initialize(std::optional<std::string> identifier = std::nullopt);
    /// The car leaves after six times that many seconds, unless it is bought. Only the first call counts.
    void SetDestroyTimer(float time);

    float Price() const override { return CostPrice(); }
    bool IsPurchased() const override { return IsOwned(); }
    /// Takes the first empty slot; without one the car stays unsold.
    void OnPurchased() override;
    /// Becomes the player's, parked there. It charges nothing.
    void Acquire(GallerySlot& slot);

    void Bargain();
    void CreateOffer();
    void IncreaseOffer();
    void RejectOffer();
    void AcceptOffer();

    static void Describe(TypeBuilder<GalleryCar>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDetectionEnter(Ref<PlayerCollider> other) override;
    void OnDetectionExit(Ref<PlayerCollider>) override;

    float DrawPrice() const;
    void UpdateLocation();
    void InitializeOffer();
    void ShowDialog();
    void ShowLifetimeBar(bool shown);
    Routine DestroyTimer(float time);

    Ref<UIGalleryCarOfferBox> offerBox_;
    RoutineHandle destroyTimerCoroutine_;
};
