#pragma once

struct HudLayout;

/// The customization menu, hidden. It keeps to the bottom third of the screen. The driving HUD must be there already.
void AddGarageMenu(const HudLayout& hud);
