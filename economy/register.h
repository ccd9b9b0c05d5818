/*
 * Declares the call that registers the economy's types, asset and start-up hooks.
 */
#pragma once

class Registry;

void RegisterEconomy(Registry& registry);
