#pragma once

#include <memory>

struct AnimatorController;

/// Lets a standing `Figure` idle, walk and run, by the speed that a `GaitAnimation` reports.
std::shared_ptr<AnimatorController> FigureGaits();
