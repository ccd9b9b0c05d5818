/*
 * Declares one function that takes the registry by reference, for which the forward declaration is
 * enough.
 */
#pragma once

class Registry;

void RegisterCharacter(Registry& registry);
