#pragma once

#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "foundation/ui_panel.h"
#include "game/property/purchasable_item.h"

class PurchaseDialogPanel final : public UISingletonPanel<PurchaseDialogPanel> {
public:
    Ref<LocalizedText> descriptionText;
    Ref<Text> priceText;
    Ref<Button> button;
    /// Shown after a purchase has failed for want of money.
    Ref<SceneObject> notEnoughMoney;

    using UIPanel::Show;
    /// `onResult` learns of each attempt to buy whether it succeeded.
    void Show(LocalizedString description, PurchasableItem& item, std::function<void(bool)> onResult);

    static void Describe(TypeBuilder<PurchaseDialogPanel>& type);

private:
    void Buy(PurchasableItem& item, const std::function<void(bool)>& onResult);
};

/// The caption of a purchase's cutscene.
class PurchaseCutscenePanel final : public UISingletonPanel<PurchaseCutscenePanel> {
public:
    Ref<LocalizedText> descriptionText;
    /// Parts of the HUD that would show half covered; they are away while the caption shows.
    std::vector<Ref<SceneObject>> hides;

    using UIPanel::Show;
    void Show(LocalizedString caption);

    static void Describe(TypeBuilder<PurchaseCutscenePanel>& type);

private:
    void OnEnable() override { ShowHud(false); }
    void OnDisable() override { ShowHud(true); }
    void ShowHud(bool shown);
};
