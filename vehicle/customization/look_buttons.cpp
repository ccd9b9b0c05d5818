/*
 * Turns clicks on the menu's free looks into changes to the player's car. The paint, siren, neon
 * and decal buttons look up the matching manager when clicked and pass it their own value, so a
 * change of car needs no rewiring. Two go through the customizer instead: the window tint, which
 * reaches the glass painters directly, and the delete button. Choosing a side touches no car: it
 * rewrites the location held by the decal buttons, which their next click hands to the decal
 * manager.
 */
#include "vehicle/customization/look_buttons.h"

#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/decals.h"
#include "vehicle/customization/menu.h"
#include "vehicle/customization/paint.h"

namespace {

/// In the order of `Zolt_UI_Color::PickedColor`.
constexpr std::array<Color, 9> kPaints{
    {{1, 0.5f, 0, 1.5f}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, kBlack, kWhite, {0, 1, 1}, {1, 0, 1}, {1, 0, 0.5f}}};

void PaintPlayersCar(Color color) {
    if (const auto manager = PlayersManager<Zolt_VehicleUpgrade_PaintManager>()) manager->Paint(color);
}

}  // namespace

// `Custom` is 9 and the table holds 0 to 8, so it falls through to `color`. A new named colour
// goes before `Custom`, with its paint at the same place in the table.
Color Zolt_UI_Color::GetColor() const {
    const auto picked = static_cast<size_t>(pickedColor);
    return picked < kPaints.size() ? kPaints[picked] : color;
}

// The swatch is coloured once, on creation: a later change to either field alters what a click
// paints, but not the swatch.
void Zolt_UI_Color::OnCreate() {
    if (colorImage) colorImage->color = GetColor();
}

void Zolt_UI_Color::OnClick() { PaintPlayersCar(GetColor()); }

void Zolt_UI_Color::Describe(TypeBuilder<Zolt_UI_Color>& type) {
    using Self = Zolt_UI_Color;
    type.Field("colorImage", &Self::colorImage)
        .Field("color", &Self::color)
        .Field("_pickedColor", &Self::pickedColor)
        .Method("OnClick", &Self::OnClick);
}

Color Zolt_UI_ColorWindow::GetColor() const {
    const float alpha = pickedColor == PickedColor::Black1 ? 0.1f : pickedColor == PickedColor::Black2 ? 0.2f : 0;
    return kBlack.WithAlpha(alpha);
}

// The windows have painters of their own: through the body's paint manager, a tint would paint the whole car clear
// black and save it.
void Zolt_UI_ColorWindow::OnClick() {
    const Ref<Zolt_Customizer> customizer = Zolt_Customizer::OfPlayerVehicle();
    if (!customizer) return;
    // Inactive glass is tinted too, so a part that is switched on later matches. Unlike the
    // manager's Paint, UpdatePaint records nothing in the loadout.
    for (const Ref<Zolt_VehicleUpgrade_Paint1> glass :
         customizer->Owner().GetAllInChildren<Zolt_VehicleUpgrade_Paint1>(Include::Inactive)) {
        glass->UpdatePaint(GetColor());
    }
}

void Zolt_UI_ColorWindow::Describe(TypeBuilder<Zolt_UI_ColorWindow>& type) {
    type.Field("_pickedColor", &Zolt_UI_ColorWindow::pickedColor).Method("OnClick", &Zolt_UI_ColorWindow::OnClick);
}

void Zolt_UI_Siren::Upgrade() {
    if (const auto manager = PlayersManager<Zolt_VehicleUpgrade_SirenManager>()) manager->Upgrade(index);
}

void Zolt_UI_Siren::Describe(TypeBuilder<Zolt_UI_Siren>& type) {
    type.Field("index", &Zolt_UI_Siren::index).Method("Upgrade", &Zolt_UI_Siren::Upgrade);
}

void Zolt_UI_Neon::Upgrade() {
    if (const auto manager = PlayersManager<Zolt_VehicleUpgrade_NeonManager>()) manager->Upgrade(material);
}

void Zolt_UI_Neon::Describe(TypeBuilder<Zolt_UI_Neon>& type) {
    type.Field("material", &Zolt_UI_Neon::material).Method("Upgrade", &Zolt_UI_Neon::Upgrade);
}

void Zolt_UI_Decal::Upgrade() {
    if (const auto manager = PlayersManager<Zolt_VehicleUpgrade_DecalManager>()) manager->Upgrade(location, material);
}

void Zolt_UI_Decal::Describe(TypeBuilder<Zolt_UI_Decal>& type) {
    using Self = Zolt_UI_Decal;
    type.Field("location", &Self::location)
        .Field("material", &Self::material)
        .Method("Upgrade", &Self::Upgrade)
        .Method("SetLocation", &Self::SetLocation);
}

void Zolt_UI_DecalSetLocation::Upgrade() {
    // Inactive buttons are included because tiles in a hidden panel must get the new side as well.
    for (const Ref<Zolt_UI_Decal> decal : Scenes::FindAll<Zolt_UI_Decal>(Include::Inactive))
        decal->SetLocation(location);
    for (const Ref<Zolt_UI_DecalSetLocation> side : Scenes::FindAll<Zolt_UI_DecalSetLocation>(Include::Inactive)) {
        // Marks are matched by location and not by button, so each selector set to this side
        // lights up and the others go dark.
        if (side->chosenMark) side->chosenMark->SetActive(side->location == location);
    }
}

void Zolt_UI_DecalSetLocation::Describe(TypeBuilder<Zolt_UI_DecalSetLocation>& type) {
    using Self = Zolt_UI_DecalSetLocation;
    type.Field("location", &Self::location)
        .Field("chosenMark", &Self::chosenMark)
        .Method("Upgrade", &Self::Upgrade)
        .Method("SetLocation", &Self::SetLocation);
}

void Zolt_UI_DeleteCustomization::OnClick() {
    const Ref<Zolt_Customizer> customizer = Zolt_Customizer::OfPlayerVehicle();
    if (!customizer) return;
    customizer->Delete();
    // The buy button may still offer a wheel or spoiler that was previewed before the deletion, so
    // it is hidden. Outside a menu there is nothing to hide.
    const Ref<Zolt_UI_Customizer> menu = Owner().GetInParent<Zolt_UI_Customizer>();
    if (menu && menu->buyButton) menu->buyButton->SetActive(false);
}

void Zolt_UI_DeleteCustomization::Describe(TypeBuilder<Zolt_UI_DeleteCustomization>& type) {
    type.Method("OnClick", &Zolt_UI_DeleteCustomization::OnClick);
}
