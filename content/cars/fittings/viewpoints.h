#pragma once

struct DrivableCar;

/// The mounts for the player's camera.
void FitViewpoints(DrivableCar& car);
/// Brings the cabin's needles and steering wheel to life.
void FitDashboard(DrivableCar& car);
