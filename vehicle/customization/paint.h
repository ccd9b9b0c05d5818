#pragma once

#include "vehicle/customization/upgrade_component.h"

struct Material;

/// Colours every slot of its car that shows one shared material, through copies: the shared one keeps its colour.
class Zolt_Painter : public Zolt_Component {
public:
    std::shared_ptr<Material> paintMaterial;
    std::string id = "_DiffuseColor";
    std::vector<std::shared_ptr<Material>> instanceMaterials;

    void UpdatePaint(Color color);

    static void Describe(TypeBuilder<Zolt_Painter>& type);
};

class Zolt_VehicleUpgrade_Paint final : public Zolt_Painter {};
class Zolt_VehicleUpgrade_Paint1 final : public Zolt_Painter {};

/// Paints the body, and the spoilers with it.
class Zolt_PaintManagerBase : public Zolt_UpgradeComponent {
public:
    std::vector<Ref<Zolt_VehicleUpgrade_Paint>> paints;
    Color color = kWhite;
    /// The factory colours, one for each painter.
    std::vector<Color> defaultColors;

    void Paint(Color newColor);
    /// The spoilers keep the loadout's colour.
    void PaintWithoutSave(Color newColor);
    void Restore() override;

    void GetAllPainters();
    /// Gathers the painters, and makes one if there is none.
    void Reset();

    static void Describe(TypeBuilder<Zolt_PaintManagerBase>& type);

private:
    void Apply(const Zolt_CustomizationLoadout& loadout) override;
    void PaintBody(Color newColor);
    void PaintSpoilers(Color spoilerColor);
};

class Zolt_VehicleUpgrade_PaintManager final : public Zolt_PaintManagerBase {
public:
    void WriteInto(Zolt_CustomizationLoadout& loadout) override { loadout.paint = color; }
};

/// For a second colour, which neither the customizer nor the loadout knows of.
class Zolt_VehicleUpgrade_PaintManager1 final : public Zolt_PaintManagerBase {
public:
    void WriteInto(Zolt_CustomizationLoadout&) override {}
};
