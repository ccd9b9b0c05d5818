/*
 * Colours a car's body and its spoilers. A manager passes a colour to its painters, which recolour
 * their copies of one material, and reaches the spoilers through the customizer. Paint also
 * records the colour, PaintWithoutSave only shows it, and Restore returns the body to the factory
 * colours that Apply noted.
 */
#include "vehicle/customization/paint.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customizer.h"

void Zolt_Painter::UpdatePaint(Color color) {
    // An unset material would also equal any empty slot, so the painter stops here.
    if (!paintMaterial) {
        Log::Error("Body material is not selected for this painter, disabling this painter!");
        return SetEnabled(false);
    }
    if (!CarController()) return;
    for (const Ref<MeshRenderer> renderer :
         CarController()->Owner().GetAllInChildren<MeshRenderer>(Include::Inactive)) {
        for (int slot = 0; slot < std::ssize(renderer->materials); ++slot) {
            // Copies are kept, so a later call recolours them along with any slot that has come to
            // show the shared material since, such as one on a newly added part.
            if (renderer->materials[slot] == paintMaterial) instanceMaterials.push_back(renderer->OwnMaterial(slot));
        }
    }
    for (const std::shared_ptr<Material>& material : instanceMaterials) material->SetColor(id, color);
}

void Zolt_Painter::Describe(TypeBuilder<Zolt_Painter>& type) {
    type.Base<Zolt_Component>()
        .Field("paintMaterial", &Zolt_Painter::paintMaterial)
        .Field("id", &Zolt_Painter::id)
        .State("instanceMaterials", &Zolt_Painter::instanceMaterials);
}

void Zolt_PaintManagerBase::Apply(const Zolt_CustomizationLoadout& loadout) {
    if (paints.empty()) return;
    // Taken over even when unpainted: WriteInto passes `color` on, so an unpainted loadout keeps
    // its {1, 1, 1, 0} and does not come to count as painted.
    color = loadout.paint;
    if (loadout.IsPainted()) Paint(color);
    defaultColors.clear();
    for (const Ref<Zolt_VehicleUpgrade_Paint> painter : paints) {
        // Read from the shared material, which painting leaves alone, so the paint applied just
        // above does not show up here. White stands in for an empty entry, to keep the indices in
        // step with `paints`.
        defaultColors.push_back(painter && painter->paintMaterial ? painter->paintMaterial->GetColor(painter->id)
                                                                  : kWhite);
    }
}

void Zolt_PaintManagerBase::PaintBody(Color newColor) {
    color = newColor;
    for (const Ref<Zolt_VehicleUpgrade_Paint> painter : paints) {
        if (painter) painter->UpdatePaint(color);
    }
}

void Zolt_PaintManagerBase::PaintSpoilers(Color spoilerColor) {
    if (Customizer() && Customizer()->SpoilerManager()) Customizer()->SpoilerManager()->Paint(spoilerColor);
}

void Zolt_PaintManagerBase::Paint(Color newColor) {
    if (paints.empty()) return;
    PaintBody(newColor);
    PaintSpoilers(newColor);
    Record();
}

void Zolt_PaintManagerBase::PaintWithoutSave(Color newColor) {
    if (paints.empty()) return;
    PaintBody(newColor);
    const Zolt_CustomizationLoadout* loadout = Loadout();
    // An unpainted loadout has no colour to give, so the spoilers are then left as they are.
    if (loadout && loadout->IsPainted()) PaintSpoilers(loadout->paint);
}

void Zolt_PaintManagerBase::Restore() {
    // Drops a previewed colour, so that a later record cannot write it into the loadout.
    if (const Zolt_CustomizationLoadout* loadout = Loadout()) color = loadout->paint;
    // Until Apply has noted some colours the shorter length is zero, and nothing is repainted.
    for (size_t i = 0; i < std::min(paints.size(), defaultColors.size()); ++i) {
        if (paints[i]) paints[i]->UpdatePaint(defaultColors[i]);
    }
}

void Zolt_PaintManagerBase::GetAllPainters() {
    paints = Owner().GetAllInChildren<Zolt_VehicleUpgrade_Paint>(Include::Inactive);
}

void Zolt_PaintManagerBase::Reset() {
    GetAllPainters();
    if (paints.empty()) paints.emplace_back(Owner().AddChild("Paint_1").Add<Zolt_VehicleUpgrade_Paint>());
}

void Zolt_PaintManagerBase::Describe(TypeBuilder<Zolt_PaintManagerBase>& type) {
    using Self = Zolt_PaintManagerBase;
    type.Base<Zolt_UpgradeComponent>()
        .Field("paints", &Self::paints)
        .Field("color", &Self::color)
        .State("defaultColors", &Self::defaultColors)
        .Method("Paint", &Self::Paint)
        .Method("PaintWithoutSave", &Self::PaintWithoutSave);
}
