#pragma once

#include "vehicle/customization/paid_item.h"
#include "vehicle/customization/upgrade_component.h"

class MeshRenderer;

class Zolt_VehicleUpgrade_Spoiler final : public Zolt_Component, public Zolt_PaidItem {
public:
    Ref<MeshRenderer> bodyRenderer;
    int index = kNoItem;  ///< The material slot that takes the paint, if any does.
    std::string id = "_BaseColor";

    void UpdatePaint(Color color);
    /// Finds the renderer.
    void Reset();

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_Spoiler>& type);
};

/// Shows one of several spoilers, in the body's colour.
class Zolt_VehicleUpgrade_SpoilerManager final : public Zolt_UpgradeComponent {
public:
    struct SpoilerData final : Zolt_PaidItem {
        Ref<Zolt_VehicleUpgrade_Spoiler> model;

        static void Describe(TypeBuilder<SpoilerData>& type);
    };

    std::vector<SpoilerData> spoilers;
    int spoilerIndex = kNoItem;
    bool paintSpoilers = true;

    /// Choosing none hides the spoiler but is not recorded.
    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    /// Paints all of them, provided that one is shown.
    void Paint(Color color);
    void GetAllSpoilers();
    void DisableAll() { SetAllActive(false); }
    void EnableAll() { SetAllActive(true); }

    void Restore() override { UpgradeWithoutSave(kNoItem); }
    void WriteInto(Zolt_CustomizationLoadout& loadout) override { loadout.spoiler = spoilerIndex; }

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_SpoilerManager>& type);

private:
    void Apply(const Zolt_CustomizationLoadout& loadout) override { UpgradeWithoutSave(loadout.spoiler); }
    void SetAllActive(bool active);
};

/// Marks a siren's object.
class Zolt_VehicleUpgrade_Siren final : public Zolt_Component {};

/// Shows one of several sirens, or none.
class Zolt_VehicleUpgrade_SirenManager final : public Zolt_UpgradeComponent {
public:
    std::vector<Ref<Zolt_VehicleUpgrade_Siren>> sirens;
    int sirenIndex = kNoItem;

    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    void GetAllSirens();
    void DisableAll() { SetAllActive(false); }
    void EnableAll() { SetAllActive(true); }

    void Restore() override { UpgradeWithoutSave(kNoItem); }
    void WriteInto(Zolt_CustomizationLoadout& loadout) override { loadout.siren = sirenIndex; }

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_SirenManager>& type);

private:
    void Apply(const Zolt_CustomizationLoadout& loadout) override { UpgradeWithoutSave(loadout.siren); }
    void SetAllActive(bool active);
};
