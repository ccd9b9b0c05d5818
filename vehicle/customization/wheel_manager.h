#pragma once

#include "vehicle/customization/paid_item.h"
#include "vehicle/customization/upgrade_component.h"

namespace Zolt_GetBounds {
/// The largest half-size of the unrotated object's renderers, or 0 without any. The object itself may be inactive.
float MaxBoundsExtent(SceneObject& object);
}  // namespace Zolt_GetBounds

/// Puts one of several wheel sets on the car.
class Zolt_VehicleUpgrade_WheelManager final : public Zolt_UpgradeComponent {
public:
    struct WheelData final : Zolt_PaidItem {
        /// A left wheel, which is copied onto each of the car's.
        Ref<SceneObject> model;

        static void Describe(TypeBuilder<WheelData>& type);
    };

    int defaultWheelIndex = 0;  ///< The set that every player owns.
    std::vector<WheelData> wheelCollection;
    int wheelIndex = kNoItem;

    Ref<SceneObject> DefaultWheelObj() const { return ModelAt(defaultWheelIndex); }
    void UpdateWheel(int index);
    void UpdateWheelWithoutSave(int index) { Show(index); }
    /// With `applyRadius` the physics wheels take the template's size.
    void ChangeWheels(Ref<SceneObject> wheelTemplate, bool applyRadius);

    void Restore() override;
    void WriteInto(Zolt_CustomizationLoadout& loadout) override { loadout.wheel = wheelIndex; }

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_WheelManager>& type);

private:
    void Apply(const Zolt_CustomizationLoadout& loadout) override;
    Ref<SceneObject> ModelAt(int index) const;
    /// False if the index names no set.
    bool Show(int index);

    std::vector<Ref<SceneObject>> copies_;
};
