/*
 * Gives the customization managers their shared link to the car's customizer and its loadout.
 * Initializing reads the loadout and hands it to the subclass's Apply; Record goes the other way,
 * from the manager into the loadout and perhaps on to a save.
 */
#include "vehicle/customization/upgrade_component.h"

#include "engine/core/log.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/customization/customizer.h"

Ref<Zolt_Customizer> Zolt_UpgradeComponent::Customizer() {
    return CarController() ? CarController()->Customizer() : nullptr;
}

Ref<Zolt_Customizer> Zolt_UpgradeComponent::RequireCustomizer() {
    const Ref<Zolt_Customizer> customizer = Customizer();
    // The error needs a car to name, so a component that has no car yet gets an empty result
    // silently.
    if (!customizer && CarController()) {
        Log::Error("Customizer component couldn't found on the {}!", CarController()->Owner().Name());
    }
    return customizer;
}

void Zolt_UpgradeComponent::Initialize() {
    if (const Zolt_CustomizationLoadout* loadout = Loadout()) Apply(*loadout);
}

Zolt_CustomizationLoadout* Zolt_UpgradeComponent::Loadout() {
    const Ref<Zolt_Customizer> customizer = RequireCustomizer();
    return customizer ? &customizer->GetLoadout() : nullptr;
}

void Zolt_UpgradeComponent::Save() {
    if (const Ref<Zolt_Customizer> customizer = RequireCustomizer()) customizer->Save();
}

void Zolt_UpgradeComponent::Load() {
    if (const Ref<Zolt_Customizer> customizer = RequireCustomizer()) customizer->Load();
}

void Zolt_UpgradeComponent::Refresh(Ref<Zolt_UpgradeComponent> component) {
    if (Zolt_CustomizationLoadout* loadout = Loadout()) loadout->UpdateLoadout(component);
}

void Zolt_UpgradeComponent::Record() {
    // Comes before the save, so that the save includes the change.
    Refresh(this);
    if (Customizer() && Customizer()->autoSave) Save();
}

void Zolt_UpgradeComponent::Describe(TypeBuilder<Zolt_UpgradeComponent>& type) {
    using Self = Zolt_UpgradeComponent;
    // The cast picks the overload without parameters, as Initialize also has one that takes a car.
    type.Base<Zolt_Component>()
        .Method("Initialize", static_cast<void (Self::*)()>(&Self::Initialize))
        .Method("Restore", &Self::Restore);
}
