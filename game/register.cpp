/*
 * Lists the game's types for the engine's registry, group by group. The types are template
 * arguments, so their declarations have to be included here. The function keeps nothing of its
 * own: the calls add to the registry that the caller passes in.
 */
#include "game/register.h"

#include "engine/scene/registry.h"
#include "game/bank/money_amount_text.h"
#include "game/bank/money_chime.h"
#include "game/bank/withdraw_money_dialog_panel.h"
#include "game/flow/bootloader.h"
#include "game/flow/highway_scene_manager.h"
#include "game/flow/scene_controller.h"
#include "game/flow/scene_transitions.h"
#include "game/fuel/fuel_dialogs.h"
#include "game/fuel/refuel_area.h"
#include "game/gallery/gallery_car_manager.h"
#include "game/gallery/gallery_dialogs.h"
#include "game/gallery/gallery_save_load.h"
#include "game/gates/gate_animator.h"
#include "game/player/gait_animation.h"
#include "game/player/player_controller.h"
#include "game/player/player_save_load.h"
#include "game/player/player_vehicle.h"
#include "game/player/saved_pose.h"
#include "game/property/player_property.h"
#include "game/property/purchase_area.h"
#include "game/property/purchase_panels.h"
#include "game/weather/clock_panel.h"
#include "game/weather/weather_save_load.h"

void RegisterGame(Registry& registry) {
    registry.AddTypes<Bootloader, SceneController, HighwaySceneManager>();
    registry.AddTypes<HighwayTransitionButton, HighwayLoadDialogPanel, CityTransitionButton, CityLoadDialogPanel>();
    // PlayerVehicle has its header among the player's, yet it is listed with the fuel types.
    registry.AddTypes<PlayerVehicle, RefuelArea, RefuelDialogPanel, OutOfFuelDialogPanel>();
    // The first name is spelled as its class declares it; a rename has to change both places.
    registry.AddTypes<NimbrelSaveLoaod, ClockPanel>();
    registry.AddTypes<MoneyAmountText, MoneyChime, Bank, WithdrawMoneyDialogPanel>();
    registry.AddTypes<PlayerHouse, PlayerYacht, PurchaseArea, PurchaseDialogPanel, PurchaseCutscenePanel>();
    registry.AddTypes<PlayerController, PlayerSaveLoad, PlayableArea, GaitAnimation>();
    registry.AddTypes<Gate, GateArea, GateAnimator>();
    registry.AddTypes<GalleryCar, GalleryCarManager, GalleryCarSpawnPoint, GallerySlot, GallerySaveLoad,
                      PreCreatedGalleryCar, GalleryCarPurchaseDialogPanel, GalleryCarSaleDialogPanel,
                      UIGalleryCarOfferBox>();
}
