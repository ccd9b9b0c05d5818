#pragma once

struct DrivableCar;

/// The seat, pedals, levers, stalks and wipers. The driver's eye, which must be fitted first, moves with the seat.
void FitCabinControls(DrivableCar& car);
/// Discs that glow and calipers, both of which follow their wheels.
void FitBrakes(DrivableCar& car);
void FitJumpMode(DrivableCar& car);
