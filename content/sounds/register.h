/*
 * Declares the call through which a registry learns of the sounds and engine voices.
 */
#pragma once

class Registry;

void RegisterSounds(Registry& registry);
