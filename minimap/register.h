/*
 * Entry point for minimap registration; forward-declaring Registry keeps engine headers out.
 */
#pragma once

class Registry;

void RegisterMinimap(Registry& registry);
