/*
 * Declares the single entry point that registers the foundation with a Registry.
 */
#pragma once

class Registry;

void RegisterFoundation(Registry& registry);
