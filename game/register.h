/*
 * Declares the function that enters the game's types into a caller's registry.
 */
#pragma once

class Registry;

void RegisterGame(Registry& registry);
