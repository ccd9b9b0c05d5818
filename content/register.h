/*
 * Declares the one function here that is handed a Registry; it comes by reference, so the forward
 * declaration is enough.
 */
#pragma once

class Registry;

void RegisterContent(Registry& registry);
