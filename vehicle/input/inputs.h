#pragma once

#include "engine/core/math.h"

template <class T>
class TypeBuilder;

/// What a driver asks of a car. Steering runs from -1 (left) to 1, the rest from 0 to 1.
struct Zolt_Inputs {
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;
    float nosInput = 0;
    Vec2 mouseInput;  ///< Orbits the camera.

    void Clear() { *this = {}; }
    bool operator==(const Zolt_Inputs&) const = default;

    static void Describe(TypeBuilder<Zolt_Inputs>& type);
};
