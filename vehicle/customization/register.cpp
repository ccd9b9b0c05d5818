/*
 * Adds the customization components to the registry passed in, one group per area: the customizer
 * and its managers, upgrades, paint, accessories, decals and neon, the showroom, and the menu's
 * controls.
 */
#include "vehicle/customization/register.h"

#include "engine/scene/registry.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customization_manager.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/decals.h"
#include "vehicle/customization/look_buttons.h"
#include "vehicle/customization/menu.h"
#include "vehicle/customization/paid_buttons.h"
#include "vehicle/customization/paint.h"
#include "vehicle/customization/showroom.h"
#include "vehicle/customization/tuning_controls.h"
#include "vehicle/customization/upgrades.h"
#include "vehicle/customization/wheel_manager.h"

// Nothing here discovers types by itself, so a new component of this kind has to be added to a
// group by hand.
void RegisterCustomization(Registry& registry) {
    registry.AddTypes<Zolt_Customizer, Zolt_VehicleUpgrade_CustomizationManager, Zolt_VehicleUpgrade_WheelManager>();
    // The four upgrades share the abstract Zolt_PerformanceUpgrade, which is not listed; each
    // names it as its base in its own Describe.
    registry.AddTypes<Zolt_VehicleUpgrade_UpgradeManager, Zolt_VehicleUpgrade_Engine, Zolt_VehicleUpgrade_Brake,
                      Zolt_VehicleUpgrade_Handling, Zolt_VehicleUpgrade_Speed>();
    // The managers and paints with and without the 1 are distinct types, so each needs its own
    // entry.
    registry.AddTypes<Zolt_VehicleUpgrade_PaintManager, Zolt_VehicleUpgrade_Paint, Zolt_VehicleUpgrade_PaintManager1,
                      Zolt_VehicleUpgrade_Paint1>();
    registry.AddTypes<Zolt_VehicleUpgrade_SpoilerManager, Zolt_VehicleUpgrade_Spoiler, Zolt_VehicleUpgrade_SirenManager,
                      Zolt_VehicleUpgrade_Siren>();
    registry.AddTypes<Zolt_VehicleUpgrade_DecalManager, Zolt_VehicleUpgrade_Decal, Zolt_VehicleUpgrade_NeonManager,
                      Zolt_VehicleUpgrade_Neon>();
    registry.AddTypes<Zolt_CustomizationDemo, Zolt_CustomizationTrigger, Zolt_CustomizationStation>();
    registry.AddTypes<Zolt_UI_Customizer, Zolt_UI_Wheel, Zolt_UI_Spoiler, Zolt_UI_Upgrade, Zolt_UI_CustomizationSlider,
                      Zolt_UI_MobileDrag>();
    registry.AddTypes<Zolt_UI_Color, Zolt_UI_ColorWindow, Zolt_UI_Siren, Zolt_UI_Neon, Zolt_UI_Decal,
                      Zolt_UI_DecalSetLocation, Zolt_UI_DeleteCustomization>();
}
