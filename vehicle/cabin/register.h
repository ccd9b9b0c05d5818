/*
 * Declares the cabin's registration call; a reference needs Registry only by name.
 */
#pragma once

class Registry;

void RegisterCabin(Registry& registry);
