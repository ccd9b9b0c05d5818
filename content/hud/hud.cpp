/*
 * Builds the screen's layout once and hands that same layout to each part of the HUD in turn.
 */
#include "content/hud/hud.h"

#include "content/hud/cabin_drawer.h"
#include "content/hud/driving_hud.h"
#include "content/hud/garage_menu.h"
#include "content/hud/map_hud.h"
#include "content/hud/on_foot_hud.h"
#include "content/hud/save_notice.h"
#include "content/hud/settings_panel.h"
#include "content/hud/touch_hud.h"
#include "content/hud/trading_hud.h"
#include "content/hud/travel_hud.h"
#include "content/ui/hud_layout.h"

void BuildHud(SceneObject& scene) {
    const HudLayout hud = BuildHudLayout(scene);
    AddWallet(hud);
    AddClock(hud);
    AddSceneTransitions(hud);
    AddFuelDialogs(hud);
    AddOnFootHud(hud);
    // Puts the Zolt_UIManager on the canvas. AddGarageMenu fetches it from there, so this call has
    // to stay ahead of that one.
    AddDrivingHud(hud);
    AddSaveNotice(hud);
    AddCabinDrawer(hud);
    AddTradingDialogs(hud);
    AddMapHud(hud);
    AddGarageMenu(hud);
    AddTouchControls(hud);
    AddSettingsPanel(hud);
    AddConsentForm(hud);
}
