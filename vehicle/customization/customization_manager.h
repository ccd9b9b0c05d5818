#pragma once

#include "vehicle/customization/upgrade_component.h"

class Zolt_Axle;

/// The suspension, the cambers, and the colours of the headlights and the tyre smoke. A setter does nothing on a car
/// without the part that it needs, or with a value that is not finite, or a negative spring or damper.
class Zolt_VehicleUpgrade_CustomizationManager final : public Zolt_UpgradeComponent {
public:
    Zolt_CustomizationData customizationData;
    /// As the car was built.
    Zolt_CustomizationData customizationDataDefault;

    void SetHeadlightsColor(Color color);
    void SetSmokeColor(Color color);
    void SetFrontCambers(float angle) { SetCambers(Front(), angle); }
    void SetRearCambers(float angle) { SetCambers(Rear(), angle); }
    /// From 0, low, to 1, high.
    void SetFrontSuspensionsTargetPos(float value) { SetTarget(Front(), value); }
    void SetRearSuspensionsTargetPos(float value) { SetTarget(Rear(), value); }
    void SetAllSuspensionsTargetPos(float value);
    void SetFrontSuspensionsDistances(float distance) { SetDistance(Front(), distance); }
    void SetRearSuspensionsDistances(float distance) { SetDistance(Rear(), distance); }
    void SetFrontSuspensionsSpringForce(float value) { SetSpring(Front(), value); }
    void SetRearSuspensionsSpringForce(float value) { SetSpring(Rear(), value); }
    void SetFrontSuspensionsSpringDamper(float value) { SetDamper(Front(), value); }
    void SetRearSuspensionsSpringDamper(float value) { SetDamper(Rear(), value); }

    void Repair();
    void Restore() override;
    void WriteInto(Zolt_CustomizationLoadout& loadout) override { loadout.customizationData = customizationData; }

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_CustomizationManager>& type);

private:
    using Setting = float Zolt_CustomizationData::*;
    /// One end of the car, and where its values are kept.
    struct End {
        Ref<Zolt_Axle> axle;
        Setting camber, target, distance, spring, damper;
    };

    void Apply(const Zolt_CustomizationLoadout& loadout) override;
    Routine InitializeDelayed();
    /// Fills a record from the car, unless it has been filled before.
    void MeasureOnce(Zolt_CustomizationData& data);
    void ApplyAll(Zolt_CustomizationData data);

    End Front();
    End Rear();
    void SetCambers(const End& end, float angle);
    void SetTarget(const End& end, float value);
    void SetDistance(const End& end, float distance);
    void SetSpring(const End& end, float value);
    void SetDamper(const End& end, float value);
    template <class Change>
    void Set(const End& end, Setting setting, float value, Change change);
};
