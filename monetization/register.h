/*
 * Entry point for monetization registration; needs only Registry's forward declaration.
 */
#pragma once

class Registry;

void RegisterMonetization(Registry& registry);
