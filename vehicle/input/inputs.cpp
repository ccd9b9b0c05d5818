/*
 * Registers the fields of `Zolt_Inputs` under their own names; a field added to the struct needs
 * its own line here to be described too.
 */
#include "vehicle/input/inputs.h"

#include "engine/core/type_builder.h"

void Zolt_Inputs::Describe(TypeBuilder<Zolt_Inputs>& type) {
    type.Field("throttleInput", &Zolt_Inputs::throttleInput)
        .Field("brakeInput", &Zolt_Inputs::brakeInput)
        .Field("steerInput", &Zolt_Inputs::steerInput)
        .Field("handbrakeInput", &Zolt_Inputs::handbrakeInput)
        .Field("clutchInput", &Zolt_Inputs::clutchInput)
        .Field("nosInput", &Zolt_Inputs::nosInput)
        .Field("mouseInput", &Zolt_Inputs::mouseInput);
}
