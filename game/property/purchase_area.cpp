/*
 * Offers an item for sale when the player enters the area, and after a purchase plays a timed
 * cutscene and then switches the area off. The dialog reports its outcome through a callback,
 * which starts the cutscene routine.
 */
#include "game/property/purchase_area.h"

#include "game/property/player_presence.h"
#include "game/property/purchase_panels.h"

void PurchaseArea::Describe(TypeBuilder<PurchaseArea>& type) {
    type.Base<DetectionArea>()
        .Field("description", &PurchaseArea::description)
        .Field("purchasableItem", &PurchaseArea::purchasableItem)
        .Field("cutsceneDuration", &PurchaseArea::cutsceneDuration)
        .Field("cutsceneString", &PurchaseArea::cutsceneString)
        .Field("cutsceneCamera", &PurchaseArea::cutsceneCamera);
}

void PurchaseArea::OnCreate() {
    if (purchasableItem->IsPurchased()) Owner().SetActive(false);
}

void PurchaseArea::OnDetectionEnter(Ref<PlayerCollider> other) {
    // The area is still active while its cutscene runs, so ownership is checked again here. One of
    // the player's cars with nobody driving it gets no offer.
    if (purchasableItem->IsPurchased() || !IsPlayerPresent(*other)) return;
    PurchaseDialogPanel::Instance()->Show(description, *purchasableItem, [self = Ref(this)](bool bought) {
        if (bought) self->StartRoutine(self->PlayCutscene());
    });
}

void PurchaseArea::OnDetectionExit(Ref<PlayerCollider>) {
    // The player may have several colliders inside, and the offer stays until the last one is out.
    if (!HasDetection()) PurchaseDialogPanel::Instance()->Hide();
}

Routine PurchaseArea::PlayCutscene() {
    // What marks the spot, its ring and its price card, would still say "for sale" to the far cutscene camera.
    for (const Ref<SceneObject> mark : Owner().Children()) {
        if (mark != cutsceneCamera) mark->SetActive(false);
    }
    PurchaseCutscenePanel::Instance()->Show(cutsceneString);
    cutsceneCamera->SetActive(true);
    co_await Seconds(cutsceneDuration);
    PurchaseCutscenePanel::Instance()->Hide();
    cutsceneCamera->SetActive(false);
    // It stays off at later starts too, because OnCreate then finds the item owned.
    Owner().SetActive(false);
}
