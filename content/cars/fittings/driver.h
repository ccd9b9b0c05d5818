#pragma once

struct DrivableCar;

/// Lets the character get in and out, makes the car count as the player in detection areas, and adds `car.driver`.
void FitDriver(DrivableCar& car);
