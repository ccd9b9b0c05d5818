/*
 * Declares the call that adds the settings dialog and its menu button to a HUD.
 */
#pragma once

struct HudLayout;

void AddSettingsPanel(const HudLayout& hud);
