/*
 * Registers the car's camera mounts among its add-ons, where the subject tracker looks them up for
 * the body size and otherwise falls back on the usual one.
 */
#include "vehicle/camera/exterior_cameras.h"

#include "vehicle/core/other_addons.h"

void Zolt_Exterior_Cameras::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

void Zolt_Exterior_Cameras::Describe(TypeBuilder<Zolt_Exterior_Cameras>& type) {
    using Self = Zolt_Exterior_Cameras;
    type.Base<Zolt_Component>()
        .Field("hoodCamera", &Self::hoodCamera)
        .Field("wheelCamera", &Self::wheelCamera)
        .Field("bodySize", &Self::bodySize);
}
