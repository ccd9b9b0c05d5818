#pragma once

struct HudLayout;

/// The drawer of cabin controls and the button that opens it. It needs the driving HUD, with which it shows and hides.
void AddCabinDrawer(const HudLayout& hud);
