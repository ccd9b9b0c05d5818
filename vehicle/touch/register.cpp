/*
 * Makes the touch controls and settings menus known to the registry, and books startup work for
 * three menus.
 */
#include "vehicle/touch/register.h"

#include "engine/scene/registry.h"
#include "vehicle/touch/settings_menu.h"
#include "vehicle/touch/touch_controls.h"
#include "vehicle/ui/labels.h"

void RegisterTouchControls(Registry& registry) {
    registry
        .AddTypes<TouchControls, TouchStick, TouchWheel, Zolt_UIController, Zolt_UI_DashboardSlider, Zolt_UI_Drag>();
    registry.AddTypes<Zolt_UI_SetGearbox, Zolt_UI_SetMobileController, Zolt_UI_SetQuality, Zolt_UI_SetAudio>();
    registry.AddTypes<Zolt_UI_SetBehaviorType, Zolt_UI_3DText, Zolt_UI_CreditsText>();
    // These wait for the first scene; the gearbox one looks for the player's car through the scene
    // manager.
    for (const auto init : {Zolt_UI_SetGearbox::Init, Zolt_UI_SetMobileController::Init, Zolt_UI_SetQuality::Init}) {
        registry.AddStartupHook(StartupPhase::AfterFirstScene, init);
    }
}
