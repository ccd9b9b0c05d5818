#pragma once

struct DrivableCar;

/// Damage to the bumpers, particles, wheel blur and the exhausts.
void FitEffects(DrivableCar& car);
/// Nitrous, the limiter, the recorder and a tow bar.
void FitExtras(DrivableCar& car);
