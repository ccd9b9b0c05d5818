#pragma once

struct DrivableCar;

/// Hinged doors with their handles, windows and mirrors, and the boot lid.
void FitDoors(DrivableCar& car);
