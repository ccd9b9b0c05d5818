#pragma once

struct HudLayout;

/// The prompt to get into a car, which is a button too, and the view switch.
void AddOnFootHud(const HudLayout& hud);
