#pragma once

struct DrivableCar;

/// Puts all that is seen of each door on a child of its hinge, where it can lean with the body while physics moves the
/// hinge. It must come before anything is fitted to the doors.
void SeparateDoorSkins(DrivableCar& car);

/// Makes everything lean that can be seen on the car, apart from its wheels. It must come after all such fittings.
void FitBodyTilt(DrivableCar& car);
