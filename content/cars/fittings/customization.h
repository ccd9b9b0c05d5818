#pragma once

#include <string>

struct DrivableCar;

/// The customizer with all its managers and items. The keys of the loadout and of purchases begin with `identifier`.
void FitCustomization(DrivableCar& car, const std::string& identifier);
