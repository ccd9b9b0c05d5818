/*
 * Declares the call that adds the on-screen driving and walking controls.
 */
#pragma once

struct HudLayout;

void AddTouchControls(const HudLayout& hud);
