#pragma once

#include "engine/ui/localization.h"
#include "foundation/detection_area.h"
#include "foundation/player_collider.h"
#include "game/property/purchasable_item.h"

/// Offers an item to the player who enters it. After the purchase it plays a cutscene, and then is gone.
class PurchaseArea final : public DetectionArea<PlayerCollider> {
public:
    LocalizedString description;
    Ref<PurchasableItem> purchasableItem;
    float cutsceneDuration = 3;
    LocalizedString cutsceneString;
    Ref<SceneObject> cutsceneCamera;

    static void Describe(TypeBuilder<PurchaseArea>& type);

private:
    void OnCreate() override;
    void OnDetectionEnter(Ref<PlayerCollider> other) override;
    void OnDetectionExit(Ref<PlayerCollider>) override;

    Routine PlayCutscene();
};
