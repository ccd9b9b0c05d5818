#pragma once

#include "vehicle/customization/upgrade_component.h"

class DecalProjector;
struct Material;

class Zolt_VehicleUpgrade_Decal final : public Zolt_Component {
public:
    Ref<DecalProjector> decalRenderer;  ///< The first below this object, unless set.

    void SetDecal(std::shared_ptr<Material> material);

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_Decal>& type);
};

/// Projects a picture onto each side of the body. Locations are 0 front, 1 back, 2 left and 3 right.
class Zolt_VehicleUpgrade_DecalManager final : public Zolt_UpgradeComponent {
public:
    Ref<Zolt_VehicleUpgrade_Decal> decalFront;
    Ref<Zolt_VehicleUpgrade_Decal> decalBack;
    Ref<Zolt_VehicleUpgrade_Decal> decalLeft;
    Ref<Zolt_VehicleUpgrade_Decal> decalRight;
    int index_decalFront = kNoItem;
    int index_decalBack = kNoItem;
    int index_decalLeft = kNoItem;
    int index_decalRight = kNoItem;
    std::vector<std::shared_ptr<Material>> decals;
    std::shared_ptr<Material> decal_Null;

    /// A material that is not in `decals` is shown, but recorded as none.
    void Upgrade(int location, const std::shared_ptr<Material>& material);
    void UpgradeWithoutSave(int location, const std::shared_ptr<Material>& material);
    /// The last that matches.
    int FindMaterialIndex(const std::shared_ptr<Material>& material) const;
    /// Both leave the decals empty.
    void DisableAll() { Blank(false); }
    void EnableAll() { Blank(true); }

    void Restore() override { Apply({}); }
    void WriteInto(Zolt_CustomizationLoadout& loadout) override;

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_DecalManager>& type);

private:
    void Apply(const Zolt_CustomizationLoadout& loadout) override;
    void Blank(bool active);
};

class Zolt_VehicleUpgrade_Neon final : public Zolt_Component {
public:
    Ref<DecalProjector> neonRenderer;  ///< The first below this object, unless set.

    void SetNeonMaterial(std::shared_ptr<Material> material);

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_Neon>& type);
};

/// Projects a glow onto the ground under the car, in the manner of the decals.
class Zolt_VehicleUpgrade_NeonManager final : public Zolt_UpgradeComponent {
public:
    int index = kNoItem;
    std::vector<std::shared_ptr<Material>> neons;
    std::shared_ptr<Material> neon_Null;

    Ref<Zolt_VehicleUpgrade_Neon> Neon() { return ChildPart(neon_, "Neon"); }
    void Upgrade(const std::shared_ptr<Material>& material);
    void UpgradeWithoutSave(const std::shared_ptr<Material>& material);
    int FindMaterialIndex(const std::shared_ptr<Material>& material) const;
    void DisableAll() { Show(neon_Null, false); }
    void EnableAll() { Show(neon_Null, true); }

    void Restore() override;
    void WriteInto(Zolt_CustomizationLoadout& loadout) override { loadout.neonIndex = index; }

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_NeonManager>& type);

private:
    void Apply(const Zolt_CustomizationLoadout& loadout) override;
    void Show(const std::shared_ptr<Material>& material, bool active);

    Ref<Zolt_VehicleUpgrade_Neon> neon_;
};
