#pragma once

class Registry;

/// The marks, particles and wheel blur that the vehicle settings and the ground materials name.
void RegisterEffectTemplates(Registry& registry);
