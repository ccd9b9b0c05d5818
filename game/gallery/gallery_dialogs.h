#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui_panel.h"

class GalleryCar;

/// Buys a bazaar car, or bargains its price down once.
class GalleryCarPurchaseDialogPanel final : public UISingletonPanel<GalleryCarPurchaseDialogPanel> {
public:
    Ref<Text> carNameText;
    Ref<Button> purchaseButton;
    Ref<Button> bargainButton;
    Ref<SceneObject> purchasePanel;
    Ref<SceneObject> slotNotFoundPanel;
    /// Shown after a purchase has failed for want of money.
    Ref<SceneObject> notEnoughMoney;

    using UIPanel::Show;
    /// `onResult` learns of each attempt to buy whether it succeeded.
    void Show(GalleryCar& car, const std::function<void(bool)>& onResult = nullptr);

    static void Describe(TypeBuilder<GalleryCarPurchaseDialogPanel>& type);

private:
    void OnFrame() override;

    void Buy(GalleryCar& car, const std::function<void(bool)>& onResult);
};

/// Accepts or rejects the offer for an owned car, or raises it once.
class GalleryCarSaleDialogPanel final : public UISingletonPanel<GalleryCarSaleDialogPanel> {
public:
    Ref<Text> carNameText;
    Ref<Text> costPriceText;
    Ref<Text> offerPriceText;
    Ref<Button> saleButton;
    Ref<Button> increaseOfferButton;
    Ref<Button> rejectButton;
    Ref<SceneObject> defaultPanel;
    Ref<SceneObject> offerPanel;

    using UIPanel::Show;
    void Show(GalleryCar& car);

    static void Describe(TypeBuilder<GalleryCarSaleDialogPanel>& type);

private:
    void OnFrame() override;

    void PresentOffer(GalleryCar& car);
    void Answer(GalleryCar& car, void (GalleryCar::*answer)());
};

/// The label over a car for which an offer stands.
class UIGalleryCarOfferBox final : public Component {
public:
    Ref<Text> carNameText;
    Ref<Text> offerPriceText;

    void Initialize(const std::string& carName, float price);

    static void Describe(TypeBuilder<UIGalleryCarOfferBox>& type);
};
