/*
 * Lets a car show one of its listed spoilers and one of its sirens, by index. Both managers turn
 * the index into a listed item or kNoItem, hide the whole list and then activate the chosen
 * object. Upgrade also records the choice, while UpgradeWithoutSave only shows it. A spoiler is
 * also painted in the loadout's colour when it is fitted.
 */
#include "vehicle/customization/accessories.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace {

using Spoiler = Zolt_VehicleUpgrade_Spoiler;
using SpoilerManager = Zolt_VehicleUpgrade_SpoilerManager;
using SirenManager = Zolt_VehicleUpgrade_SirenManager;

}  // namespace

void Spoiler::UpdatePaint(Color color) {
    // kNoItem marks a spoiler that takes no paint, which is not an error, unlike a missing
    // renderer.
    if (index == kNoItem) return;
    if (!bodyRenderer) return Log::Error("Body renderer of this spoiler is not selected!");
    if (const std::shared_ptr<Material> material = bodyRenderer->OwnMaterial(index)) material->SetColor(id, color);
}

void Spoiler::Reset() { bodyRenderer = Owner().GetInChildren<MeshRenderer>(Include::Inactive); }

void Spoiler::Describe(TypeBuilder<Spoiler>& type) {
    type.Base<Zolt_Component>()
        .Field("Identifier", &Spoiler::identifier)
        .Field("Price", &Spoiler::price)
        .Field("Preview", &Spoiler::preview)
        .Property("IsPurchased", &Spoiler::IsPurchased, &Spoiler::SetIsPurchased)
        .Field("bodyRenderer", &Spoiler::bodyRenderer)
        .Field("index", &Spoiler::index)
        .Field("id", &Spoiler::id);
}

void SpoilerManager::Upgrade(int index) {
    UpgradeWithoutSave(index);
    // If the index resolves to no item, the spoilers are hidden but nothing is recorded.
    if (spoilerIndex != kNoItem) Record();
}

void SpoilerManager::UpgradeWithoutSave(int index) {
    spoilerIndex = ListedOrNone(index, spoilers);
    DisableAll();
    // An entry may lack its model; it then stays selected with nothing to show.
    if (spoilerIndex == kNoItem || !spoilers[spoilerIndex].model) return;
    Spoiler& chosen = *spoilers[spoilerIndex].model;
    chosen.Owner().SetActive(true);
    const Zolt_CustomizationLoadout* loadout = Loadout();
    // A car that has not been painted leaves the spoiler in its own colour.
    if (loadout && loadout->IsPainted() && chosen.bodyRenderer) Paint(loadout->paint);
}

void SpoilerManager::Paint(Color color) {
    if (spoilerIndex == kNoItem) return;
    // Hidden spoilers are painted too, not just the chosen one.
    for (const SpoilerData& spoiler : spoilers) {
        if (spoiler.model) spoiler.model->UpdatePaint(color);
    }
}

void SpoilerManager::GetAllSpoilers() {
    // Rebuilds the list from the hierarchy, so whatever the old entries held besides the model is
    // lost. Indices follow the order of the search, and spoilerIndex is not adjusted to it.
    spoilers.clear();
    for (const Ref<Spoiler> found : Owner().GetAllInChildren<Spoiler>(Include::Inactive))
        spoilers.emplace_back().model = found;
}

void SpoilerManager::SetAllActive(bool active) {
    for (const SpoilerData& spoiler : spoilers) {
        if (spoiler.model) spoiler.model->Owner().SetActive(active);
    }
}

void SpoilerManager::SpoilerData::Describe(TypeBuilder<SpoilerData>& type) { DescribeEntry(type); }

void SpoilerManager::Describe(TypeBuilder<SpoilerManager>& type) {
    type.Base<Zolt_UpgradeComponent>()
        .Field("spoilers", &SpoilerManager::spoilers)
        .State("spoilerIndex", &SpoilerManager::spoilerIndex)
        .Field("paintSpoilers", &SpoilerManager::paintSpoilers);
}

void SirenManager::Upgrade(int index) {
    // With no sirens listed, nothing is recorded. Otherwise the choice is recorded even when it
    // resolves to kNoItem, unlike for spoilers.
    if (sirens.empty()) return;
    UpgradeWithoutSave(index);
    Record();
}

void SirenManager::UpgradeWithoutSave(int index) {
    sirenIndex = ListedOrNone(index, sirens);
    DisableAll();
    if (sirenIndex != kNoItem && sirens[sirenIndex]) sirens[sirenIndex]->Owner().SetActive(true);
}

void SirenManager::GetAllSirens() { sirens = Owner().GetAllInChildren<Zolt_VehicleUpgrade_Siren>(Include::Inactive); }

void SirenManager::SetAllActive(bool active) {
    for (const Ref<Zolt_VehicleUpgrade_Siren> siren : sirens) {
        if (siren) siren->Owner().SetActive(active);
    }
}

void SirenManager::Describe(TypeBuilder<SirenManager>& type) {
    type.Base<Zolt_UpgradeComponent>()
        .Field("sirens", &SirenManager::sirens)
        .State("sirenIndex", &SirenManager::sirenIndex);
}
