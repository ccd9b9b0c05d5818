#pragma once

struct HudLayout;

/// The instruments, the driver's messages, and the buttons for the camera and for getting out.
void AddDrivingHud(const HudLayout& hud);
