#pragma once

struct HudLayout;

void AddClock(const HudLayout& hud);
/// The buttons and dialogs that lead to the highway and back.
void AddSceneTransitions(const HudLayout& hud);
/// The pump's dialog, and that of the rescue.
void AddFuelDialogs(const HudLayout& hud);
