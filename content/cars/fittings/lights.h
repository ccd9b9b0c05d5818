#pragma once

struct DrivableCar;

void FitLights(DrivableCar& car);
/// Head and tail lamps that the night itself turns on, so that they are seen from far beyond the distance at which a
/// car's parts rest. Only the brake, reversing and indicator lamps are worked by the car.
void FitTrafficLights(DrivableCar& car);
