#pragma once

struct HudLayout;

void AddWallet(const HudLayout& hud);
/// The dialogs of the banks, the gallery and all property.
void AddTradingDialogs(const HudLayout& hud);
void AddConsentForm(const HudLayout& hud);
