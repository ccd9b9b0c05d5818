/*
 * Declares the one call that registers the render types, with `Registry` only forward declared.
 */
#pragma once

class Registry;

void RegisterRender(Registry& registry);
