/*
 * Declares the call that registers touch controls and settings menus.
 */
#pragma once

class Registry;

void RegisterTouchControls(Registry& registry);
