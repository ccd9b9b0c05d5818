#pragma once

#include <tuple>

#include "vehicle/core/component.h"
#include "vehicle/customization/loadout.h"

class Zolt_VehicleUpgrade_CustomizationManager;
class Zolt_VehicleUpgrade_DecalManager;
class Zolt_VehicleUpgrade_NeonManager;
class Zolt_VehicleUpgrade_PaintManager;
class Zolt_VehicleUpgrade_SirenManager;
class Zolt_VehicleUpgrade_SpoilerManager;
class Zolt_VehicleUpgrade_UpgradeManager;
class Zolt_VehicleUpgrade_WheelManager;

/// Owns and stores a car's loadout, and hands it to the managers below it.
class Zolt_Customizer final : public Zolt_Component {
public:
    enum class InitializeMethod { OnCreate, OnEnable, OnStart, DelayedWithFixedUpdate };

    std::string saveFileName;  ///< The loadout's key in the store.
    bool autoInitialize = true;
    bool autoLoadLoadout = true;
    bool autoSave = true;
    InitializeMethod initializeMethod = InitializeMethod::OnStart;
    Zolt_CustomizationLoadout loadout;

    /// That of the car which the player drives; empty on foot.
    static Ref<Zolt_Customizer> OfPlayerVehicle();

    /// The first of that class on or below this object, if any.
    template <class T>
    Ref<T> Manager() {
        Ref<T>& cache = std::get<Ref<T>>(managers_);
        if (!cache) cache = Owner().GetInChildren<T>(Include::Inactive);
        return cache;
    }
    Ref<Zolt_VehicleUpgrade_PaintManager> PaintManager();
    Ref<Zolt_VehicleUpgrade_WheelManager> WheelManager();
    Ref<Zolt_VehicleUpgrade_UpgradeManager> UpgradeManager();
    Ref<Zolt_VehicleUpgrade_SpoilerManager> SpoilerManager();
    Ref<Zolt_VehicleUpgrade_SirenManager> SirenManager();
    Ref<Zolt_VehicleUpgrade_CustomizationManager> CustomizationManager();
    Ref<Zolt_VehicleUpgrade_DecalManager> DecalManager();
    Ref<Zolt_VehicleUpgrade_NeonManager> NeonManager();

    using Zolt_Component::Initialize;
    /// Has every manager apply the loadout.
    void Initialize();
    Zolt_CustomizationLoadout& GetLoadout() { return loadout; }
    void Save();
    /// Keeps the loadout it has if none is stored, or if the stored one cannot be read.
    void Load();
    /// Forgets the stored loadout and returns the car to its factory state.
    void Delete();

    /// Of the spoilers, sirens, decals and neon.
    void HideAll();
    void ShowAll();
    /// Names the key after the car.
    void Reset();

    static void Describe(TypeBuilder<Zolt_Customizer>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Routine InitializeAfterStep();
    std::array<Ref<Zolt_UpgradeComponent>, 8> Managers();

    std::tuple<Ref<Zolt_VehicleUpgrade_PaintManager>, Ref<Zolt_VehicleUpgrade_WheelManager>,
               Ref<Zolt_VehicleUpgrade_UpgradeManager>, Ref<Zolt_VehicleUpgrade_SpoilerManager>,
               Ref<Zolt_VehicleUpgrade_SirenManager>, Ref<Zolt_VehicleUpgrade_CustomizationManager>,
               Ref<Zolt_VehicleUpgrade_DecalManager>, Ref<Zolt_VehicleUpgrade_NeonManager>>
        managers_;
};

/// That manager of the car which the player drives, if there is one.
template <class T>
Ref<T> PlayersManager() {
    const Ref<Zolt_Customizer> customizer = Zolt_Customizer::OfPlayerVehicle();
    return customizer ? customizer->Manager<T>() : nullptr;
}
