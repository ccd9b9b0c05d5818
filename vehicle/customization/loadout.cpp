/*
 * Replaces implausible suspension values in a loadout's record, and lets a component write its
 * choices into the loadout. Zolt_Customizer::Load mends what it has read before taking it over.
 */
#include "vehicle/customization/loadout.h"

#include "vehicle/customization/upgrade_component.h"

void Zolt_CustomizationData::MendSuspension() {
    using Self = Zolt_CustomizationData;
    // Far beyond any slider: only a damaged save holds more.
    constexpr float kStiffestRate = 1e6f;
    constexpr float kLongestTravel = 2;
    // An outlier goes back to the default and is not clamped: a spring of 2000000 becomes the
    // default spring, not 1000000, while the limits themselves are accepted. Infinity is caught,
    // but NaN fails both comparisons and stays; Load asks its reader to skip numbers that are not
    // finite.
    const auto mend = [this, defaults = Self()](float Self::*setting, float min, float max) {
        if (this->*setting < min || this->*setting > max) this->*setting = defaults.*setting;
    };
    for (const auto rate : {&Self::suspensionSpringForceFront, &Self::suspensionSpringForceRear,
                            &Self::suspensionDamperFront, &Self::suspensionDamperRear}) {
        mend(rate, 0, kStiffestRate);
    }
    // Negative travel down to -2 is let through, since SetDistance later turns anything up to 0.01
    // into 0.05.
    for (const auto travel : {&Self::suspensionDistanceFront, &Self::suspensionDistanceRear}) {
        mend(travel, -kLongestTravel, kLongestTravel);
    }
}

// The settings from gearShiftingThreshold to automaticTransmission are neither measured nor
// applied by the CustomizationManager. It copies the record whole in both directions, so they pass
// through it unchanged.
void Zolt_CustomizationData::Describe(TypeBuilder<Zolt_CustomizationData>& type) {
    using Self = Zolt_CustomizationData;
    type.Field("initialized", &Self::initialized)
        .Field("suspensionDistanceFront", &Self::suspensionDistanceFront)
        .Field("suspensionDistanceRear", &Self::suspensionDistanceRear)
        .Field("suspensionSpringForceFront", &Self::suspensionSpringForceFront)
        .Field("suspensionSpringForceRear", &Self::suspensionSpringForceRear)
        .Field("suspensionDamperFront", &Self::suspensionDamperFront)
        .Field("suspensionDamperRear", &Self::suspensionDamperRear)
        .Field("suspensionTargetFront", &Self::suspensionTargetFront)
        .Field("suspensionTargetRear", &Self::suspensionTargetRear)
        .Field("cambersFront", &Self::cambersFront)
        .Field("cambersRear", &Self::cambersRear)
        .Field("gearShiftingThreshold", &Self::gearShiftingThreshold)
        .Field("clutchThreshold", &Self::clutchThreshold)
        .Field("counterSteering", &Self::counterSteering)
        .Field("steeringLimiter", &Self::steeringLimiter)
        .Field("ABS", &Self::ABS)
        .Field("ESP", &Self::ESP)
        .Field("TCS", &Self::TCS)
        .Field("SH", &Self::SH)
        .Field("NOS", &Self::NOS)
        .Field("revLimiter", &Self::revLimiter)
        .Field("automaticTransmission", &Self::automaticTransmission)
        .Field("headlightColor", &Self::headlightColor)
        .Field("wheelSmokeColor", &Self::wheelSmokeColor);
}

// The component decides which fields it writes, and the rest keep their values: a SpoilerManager
// sets only spoiler, a DecalManager its four indices. An empty reference changes nothing.
void Zolt_CustomizationLoadout::UpdateLoadout(Ref<Zolt_UpgradeComponent> component) {
    if (component) component->WriteInto(*this);
}

void Zolt_CustomizationLoadout::Describe(TypeBuilder<Zolt_CustomizationLoadout>& type) {
    using Self = Zolt_CustomizationLoadout;
    type.Field("paint", &Self::paint)
        .Field("spoiler", &Self::spoiler)
        .Field("siren", &Self::siren)
        .Field("wheel", &Self::wheel)
        .Field("engineLevel", &Self::engineLevel)
        .Field("handlingLevel", &Self::handlingLevel)
        .Field("brakeLevel", &Self::brakeLevel)
        .Field("speedLevel", &Self::speedLevel)
        .Field("decalIndexFront", &Self::decalIndexFront)
        .Field("decalIndexBack", &Self::decalIndexBack)
        .Field("decalIndexLeft", &Self::decalIndexLeft)
        .Field("decalIndexRight", &Self::decalIndexRight)
        .Field("neonIndex", &Self::neonIndex)
        .Field("customizationData", &Self::customizationData);
}
