#pragma once

#include "vehicle/core/component.h"
#include "vehicle/customization/loadout.h"

class Zolt_Customizer;

/// Manages one aspect of a car's customization. Its operations change the car and record that in the loadout; those
/// named `...WithoutSave` are previews, which only change the car.
class Zolt_UpgradeComponent : public Zolt_Component, public IZolt_UpgradeComponent {
public:
    void Initialize(Ref<Zolt_CarController> car) final { Zolt_Component::Initialize(car); }
    /// Applies its share of the loadout to the car.
    void Initialize();
    /// Returns its aspect to the factory state.
    virtual void Restore() = 0;
    virtual void WriteInto(Zolt_CustomizationLoadout& loadout) = 0;

    // Each of these logs an error and does nothing on a car without a customizer.
    Zolt_CustomizationLoadout* Loadout();
    void Save();
    void Load();
    void Refresh(Ref<Zolt_UpgradeComponent> component);

    static void Describe(TypeBuilder<Zolt_UpgradeComponent>& type);

protected:
    virtual void Apply(const Zolt_CustomizationLoadout& loadout) = 0;

    /// Refreshes the loadout, and saves it if the customizer saves automatically.
    void Record();
    /// May be empty.
    Ref<Zolt_Customizer> Customizer();

    /// The cached `T`, or else the first below this object, or else a new one on a child of that name.
    template <class T>
    Ref<T> ChildPart(Ref<T>& cache, const char* name) {
        if (!cache) cache = Owner().GetInChildren<T>(Include::Inactive);
        if (!cache) cache = Owner().AddChild(name).Add<T>();
        return cache;
    }

private:
    Ref<Zolt_Customizer> RequireCustomizer();
};

/// A loadout may have been stored when the list was longer.
template <class List>
int ListedOrNone(int index, const List& list) {
    return index >= 0 && index < std::ssize(list) ? index : kNoItem;
}
