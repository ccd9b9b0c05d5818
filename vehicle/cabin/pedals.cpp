/*
 * Supplies each concrete control with its value from the car controller; the shared base scales
 * that value and turns the part. A getter needs the controller to be present when it is called.
 */
#include "vehicle/cabin/pedals.h"

#include "vehicle/core/car_controller.h"

void Zolt_InteriorPedal::Describe(TypeBuilder<Zolt_InteriorPedal>& type) {
    type.Base<Zolt_HingedPart>()
        .Field("maxAngle", &Zolt_InteriorPedal::maxAngle)
        .Property("InputValue", &Zolt_InteriorPedal::InputValue);
}

float Zolt_InteriorThrottlePedal::InputValue() { return CarController()->throttleInput_V; }

float Zolt_InteriorBrakePedal::InputValue() { return CarController()->brakeInput_V; }

float Zolt_InteriorClutchPedal::InputValue() { return CarController()->clutchInput_V; }

float Zolt_InteriorManualHandbrake::InputValue() { return CarController()->handbrakeInput_V; }
