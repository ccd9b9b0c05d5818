#pragma once

struct HudLayout;

/// The round minimap, and the large map that a press on it opens.
void AddMapHud(const HudLayout& hud);
