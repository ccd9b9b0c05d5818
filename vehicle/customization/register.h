/*
 * Declares the single entry point for registering the customization components.
 */
#pragma once

class Registry;

void RegisterCustomization(Registry& registry);
